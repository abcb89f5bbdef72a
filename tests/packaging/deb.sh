#!/usr/bin/env bash
# cpack -G DEB builds a package whose files land at the freedesktop places and
# whose dependencies were computed from the program's libraries.
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "$0")/common.sh"
need dpkg-deb dpkg
need dpkg-shlibdeps dpkg-dev
cpack -G DEB -B "$scratch/out" --config "$build/CPackConfig.cmake" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; exit 1; }
debs=("$scratch"/out/fundamira_*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || { echo "expected one fundamira_*.deb, got: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}

dpkg-deb -x "$deb" "$scratch/root"
check_layout "$scratch/root"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == fundamira ]] || fault "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fault "Version: $(field Version), the project is $version"
depends=$(field Depends)
echo "Depends: $depends"
# Split at commas so that a name matches only a whole dependency.
has_dep() { tr ',' '\n' <<<"$depends" | grep -Eq "^ *$1( |$)"; }
for pkg in libqt6widgets6 libc6 fonts-liberation2; do
  has_dep "$pkg" || fault "Depends lacks $pkg"
done

# The packaged, stripped program starts and stays up until it is stopped.
rc=0
QT_QPA_PLATFORM=offscreen timeout 2 "$scratch/root/usr/bin/fundamira" >"$scratch/run.log" 2>&1 || rc=$?
if [[ $rc != 124 ]]; then
  cat "$scratch/run.log" >&2
  fault "the packaged fundamira ended with status $rc instead of running"
fi
finish
