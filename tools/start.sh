#!/usr/bin/env bash
# Sets everything up and starts a program: Lunsett unless another is named; --help lists them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

usage() {
  cat << 'TEXT'
Usage: bash tools/start.sh [PROGRAM]

Installs what is missing, builds in build/ and starts one of the three programs:
  lunsett   Lunsett: free expansion of a gas (the default)
  corvale   Corvale: approach to equilibrium
  brisken   Brisken: adiabatic compression and expansion
  web       the web edition: built in build-web/ and served on 127.0.0.1 (port GAS_WEB_PORT, 8080)

Without a display the program runs on a virtual screen (Xvfb) that nobody can see; the command then
says how to take a screenshot of it.
TEXT
}

if [ $# -gt 1 ]; then
  usage >&2
  exit 2
fi
program="${1:-lunsett}"

# The web edition: the three pages and their index, served by a static server of our own.
if [ "$program" = web ]; then
  bash "$root/tools/setup.sh" --web
  exec node "$root/web/tests/serve_site.mjs" "$root/build-web/site" "${GAS_WEB_PORT:-8080}"
fi
case "$program" in
  -h | --help) usage; exit 0 ;;
  lunsett) exe="$root/build/free_expansion/Lunsett" ;;
  corvale) exe="$root/build/equilibrium/Corvale" ;;
  brisken) exe="$root/build/adiabatic/Brisken" ;;
  *) echo "unknown program: $program" >&2; echo >&2; usage >&2; exit 2 ;;
esac

bash "$root/tools/setup.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  name="$(basename "$exe")"
  echo "No display found: $name is shown on a virtual screen (Xvfb) that nobody can see." >&2
  # xvfb-run chooses the screen's number and its access key; the program's wrapper knows both.
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    echo "To take a screenshot of it while it runs, in another terminal (import comes with imagemagick):" >&2
    echo "  DISPLAY=$DISPLAY XAUTHORITY=$XAUTHORITY import -window root screenshot.png" >&2
    echo "Close it with Ctrl+C here." >&2
    exec "$0"' "$exe"
fi
exec "$exe"
