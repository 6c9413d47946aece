#!/usr/bin/env bash
# Sets everything up and starts a program: Lunsett unless another is named; --help lists them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# The programs alone, without the tests and benchmarks, in a folder of their own beside the test builds.
build="$root/build-programs"

usage() {
  cat << 'TEXT'
Usage: bash tools/start.sh [PROGRAM]

Installs what is missing, builds the programs in build-programs/ and starts one of them (the name in any
case):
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
if [ "${program,,}" = web ]; then
  bash "$root/tools/setup.sh" --web
  exec node "$root/web/tests/serve_site.mjs" "$root/build-web/site" "${GAS_WEB_PORT:-8080}"
fi
case "${program,,}" in
  -h | --help) usage; exit 0 ;;
  lunsett) exe="$build/presentation/Lunsett" ;;
  corvale) exe="$build/presentation/Corvale" ;;
  brisken) exe="$build/presentation/Brisken" ;;
  *) echo "unknown program: $program" >&2; echo >&2; usage >&2; exit 2 ;;
esac
name="$(basename "$exe")"

# Runs a build step with its output kept back: shown when the step fails, otherwise only a line saying that
# something is being built, once the step starts compiling; nothing at all when everything is up to date.
quietly() {
  local log status
  log="$(mktemp)"
  set +e
  "$@" 2>&1 | tee "$log" | {
    if grep -q -m1 -E '(Building|Linking) CXX'; then
      echo "Building the programs in build-programs/ ..." >&2
      cat > /dev/null
    fi
  }
  status="${PIPESTATUS[0]}"
  set -e
  [ "$status" -eq 0 ] || cat "$log" >&2
  rm -f "$log"
  return "$status"
}

bash "$root/tools/setup.sh"
if [ ! -f "$build/CMakeCache.txt" ]; then
  quietly cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
fi
quietly cmake --build "$build" -j "$(nproc)" --target Lunsett Corvale Brisken

if [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe"
fi
if [ -n "${DISPLAY:-}" ]; then
  if ! xprop -root > /dev/null 2>&1; then
    echo "DISPLAY=$DISPLAY names no X server that can be reached: start $name in a desktop session, or unset" \
         "DISPLAY to show it on a virtual screen." >&2
    exit 1
  fi
  exec "$exe"
fi

# No display: a virtual screen of our own, with its access key in a folder of our own, both removed however
# the program ends (Ctrl+C included).
echo "No display found: $name is shown on a virtual screen (Xvfb) that nobody can see." >&2
screen_folder="$(mktemp -d)"
xvfb_pid=""
clean_up() {
  [ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2> /dev/null; wait "$xvfb_pid" 2> /dev/null; }
  rm -rf "$screen_folder"
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

number=99
while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
export DISPLAY=":$number" XAUTHORITY="$screen_folder/Xauthority"
touch "$XAUTHORITY"
xauth -q add "$DISPLAY" . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
mkfifo "$screen_folder/ready"
# Xvfb writes the screen's number to the pipe once it accepts clients.
Xvfb "$DISPLAY" -auth "$XAUTHORITY" -nolisten tcp -screen 0 1280x1024x24 -displayfd 3 3> "$screen_folder/ready" \
  2> "$screen_folder/xvfb.log" &
xvfb_pid=$!
if ! read -r -t 10 _ < "$screen_folder/ready"; then
  echo "The virtual screen did not start:" >&2
  cat "$screen_folder/xvfb.log" >&2
  exit 1
fi
echo "To take a screenshot of it while it runs, in another terminal (import comes with imagemagick):" >&2
echo "  DISPLAY=$DISPLAY XAUTHORITY=$XAUTHORITY import -window root screenshot.png" >&2
echo "Close it with Ctrl+C here." >&2
"$exe"
