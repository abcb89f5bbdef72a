#!/usr/bin/env bash
# Installs what the build and the tests need from Debian, only what is missing.
set -euo pipefail
pkgs=(g++ cmake ninja-build qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
      fonts-liberation2 fonts-dejavu-core qt6-translations-l10n xvfb xauth xdotool xclip imagemagick
      desktop-file-utils appstream dpkg-dev file lintian clang libclang-rt-14-dev
      qt6-svg-dev poppler-utils libboost-dev qt6-base-private-dev python3-pyatspi at-spi2-core)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
