#!/usr/bin/env bash
# cpack -G DEB builds a package whose files land at the freedesktop places and
# whose dependencies were computed from the program's libraries.
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "$0")/common.sh"
build_deb

dpkg-deb -x "$deb" "$scratch/root"
check_layout "$scratch/root"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == fundamira ]] || fault "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fault "Version: $(field Version), the project is $version"
depends=$(field Depends)
echo "Depends: $depends"
# Split at commas so that a name matches only a whole dependency.
has_dep() { tr ',' '\n' <<<"$depends" | grep -Eq "^ *$1( |$)"; }
for pkg in libqt6widgets6 libc6 fonts-liberation2 fonts-dejavu-core; do
  has_dep "$pkg" || fault "Depends lacks $pkg"
done

# The changelog's newest entry is this version; nothing else checks that a
# version change brought a changelog entry along.
doc=$scratch/root/usr/share/doc/fundamira
if [[ -s $doc/changelog.gz ]]; then
  top=$(zcat "$doc/changelog.gz" | sed -n '1s/^fundamira (\([^)]*\)).*/\1/p')
  [[ $top == "$(field Version)" ]] ||
    fault "newest changelog entry is '$top', the package is $(field Version)"
else
  fault "usr/share/doc/fundamira/changelog.gz missing"
fi

# The packaged, stripped program starts and stays up until it is stopped.
rc=0
QT_QPA_PLATFORM=offscreen timeout 2 "$scratch/root/usr/bin/fundamira" >"$scratch/run.log" 2>&1 || rc=$?
if [[ $rc != 124 ]]; then
  cat "$scratch/run.log" >&2
  fault "the packaged fundamira ended with status $rc instead of running"
fi
finish
