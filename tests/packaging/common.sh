# shellcheck shell=bash disable=SC2034  # sourced; the variables are for the tests
# Shared by the packaging tests, sourced with the build folder and the
# project version as arguments. Each test works in its own scratch folder,
# which goes away on exit, and reports every fault before it fails.
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2
app_id=de.fundamira.Fundamira
icon_sizes=(16 32 48 64 128 256)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
faults=0

fault() {
  echo "FAULT: $*" >&2
  faults=$((faults + 1))
}

need() {
  command -v "$1" >/dev/null || { echo "$1 is missing (Debian package $2; see scripts/setup.sh)" >&2; exit 1; }
}

finish() {
  if ((faults)); then
    echo "$faults fault(s)" >&2
    exit 1
  fi
  echo OK
}

# Installs the build as the package would, below $1.
install_into() {
  DESTDIR=$1 cmake --install "$build" --prefix /usr >/dev/null
}

# Checks that $1/usr holds the program and its desktop files where the
# freedesktop conventions look for them.
check_layout() {
  local usr=$1/usr
  need file file
  if [[ -x $usr/bin/fundamira ]]; then
    file -b "$usr/bin/fundamira" | grep -q '^ELF' || fault "usr/bin/fundamira is no program"
  else
    fault "usr/bin/fundamira missing or not executable"
  fi
  # The module with SVG and printing, where the program looks for it: the
  # folder it names relative to itself.
  local modul
  need strings binutils
  modul=$(strings -e l "$usr/bin/fundamira" | grep -m1 -x '/\.\./lib[^ ]*/fundamira/module' || true)
  if [[ -z $modul ]]; then
    fault "usr/bin/fundamira names no module folder"
  elif [[ ! -s $usr/bin$modul/fundamira-ausgabe.so ]]; then
    fault "usr/bin$modul/fundamira-ausgabe.so missing"
  fi
  local f
  for f in "applications/$app_id.desktop" "metainfo/$app_id.metainfo.xml" \
           "icons/hicolor/scalable/apps/$app_id.svg"; do
    [[ -s $usr/share/$f ]] || fault "usr/share/$f missing"
  done
  local size png
  for size in "${icon_sizes[@]}"; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    if [[ -s $png ]]; then
      # The desktop takes the folder's word for the size; a wrong one shows blurred or cut.
      file -b "$png" | grep -q "PNG image data, $size x $size," ||
        fault "${png#"$1"/} is not $size x $size: $(file -b "$png")"
    else
      fault "${png#"$1"/} missing"
    fi
  done
}

# Builds the Debian package into $scratch/out and puts its path in $deb.
build_deb() {
  need dpkg-deb dpkg
  need dpkg-shlibdeps dpkg-dev
  cpack -G DEB -B "$scratch/out" --config "$build/CPackConfig.cmake" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; exit 1; }
  local debs=("$scratch"/out/fundamira_*.deb)
  [[ ${#debs[@]} == 1 && -f ${debs[0]} ]] ||
    { echo "expected one fundamira_*.deb, got: ${debs[*]}" >&2; exit 1; }
  deb=${debs[0]}
}
