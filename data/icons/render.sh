#!/usr/bin/env bash
# Renders the PNG icons from the SVG. Run by hand after changing the SVG and
# commit the results: the build itself does not depend on an SVG renderer.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" de.fundamira.Fundamira.svg -o "fundamira-$size.png"
done
