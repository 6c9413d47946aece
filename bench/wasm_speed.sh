#!/usr/bin/env bash
# Events per second of the engine's run loop at 200 molecules, natively (build/) and in WebAssembly under
# Node.js (build-web/), one program after the other in one run; builds both programs first.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
cmake --build build --target gas_engine_speed -j 2 > /dev/null
cmake --build --preset web --target gas_engine_speed -j 2 > /dev/null

native="$(build/web/engine_speed/gas_engine_speed)"
wasm="$(node build-web/web/engine_speed/gas_engine_speed.js)"
echo "program  N    native events/s  WebAssembly events/s  WebAssembly/native"
# Lines "program N events-per-second" from each, joined by program.
join <(echo "$native") <(echo "$wasm") |
  awk '{ printf "%-8s %-4s %16.0f %21.0f %17.0f %%\n", $1, $2, $3, $5, 100 * $5 / $3 }'
