#!/usr/bin/env bash
# Sets everything up and starts a program: Lunsett unless another is named (lunsett, corvale, brisken).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh"
program="${1:-lunsett}"
case "$program" in
  lunsett) exe="$root/build/free_expansion/Lunsett" ;;
  corvale) exe="$root/build/equilibrium/Corvale" ;;
  brisken) exe="$root/build/adiabatic/Brisken" ;;
  *) echo "unknown program: $program (lunsett, corvale, brisken)" >&2; exit 2 ;;
esac
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found; starting under Xvfb." >&2
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$exe"
fi
exec "$exe"
