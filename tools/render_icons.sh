#!/usr/bin/env bash
# Renders each program's icon, drawn as <program folder>/data/<program>.svg, to the PNG sizes installed beside
# it in the icon theme (<program>_<pixels>.png). Run it after changing an icon and commit the PNGs, so that
# building and installing need no SVG renderer. Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sizes=(16 24 32 48 64 128 256)
for svg in "$root"/free_expansion/data/lunsett.svg "$root"/equilibrium/data/corvale.svg \
           "$root"/adiabatic/data/brisken.svg; do
  for size in "${sizes[@]}"; do
    rsvg-convert --width "$size" --height "$size" --output "${svg%.svg}_$size.png" "$svg"
  done
done
