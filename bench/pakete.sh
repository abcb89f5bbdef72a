#!/usr/bin/env bash
# What the benchmarks need from Debian 12, installed when missing (as root;
# otherwise it names what is missing and fails): the Release build with Qt
# and Google Benchmark, the start-up watcher (X damage), the X screen and
# the tools the scripts drive it with, and the fonts the window names.
set -euo pipefail
pkgs=(g++ make cmake pkg-config qt6-base-dev qt6-svg-dev libgl-dev libbenchmark-dev
      libx11-dev libxdamage-dev xvfb xdotool imagemagick time jq
      fonts-liberation2 fonts-dejavu-core)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
((${#missing[@]})) || exit 0
if ((EUID != 0)); then
  echo "missing packages (install them as root): ${missing[*]}" >&2
  exit 2
fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
