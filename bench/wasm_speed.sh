#!/usr/bin/env bash
# Events per second of the engine's run loop at 200 molecules, natively (build/) and in WebAssembly under
# Node.js (build-web/), in one run; builds both programs first. Each program is measured natively and in
# WebAssembly in turn, three times, and the best of each is shown, so that other work on the machine
# weighs on both alike.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
cmake --build build --target gas_engine_speed -j 2 > /dev/null
cmake --build --preset web --target gas_engine_speed -j 2 > /dev/null

readonly kRounds=3
echo "program  N    native events/s  WebAssembly events/s  WebAssembly/native"
for program in lunsett corvale brisken; do
  for ((round = 0; round < kRounds; ++round)); do
    echo "native $(build/web/engine_speed/gas_engine_speed "$program")"
    echo "wasm $(node build-web/web/engine_speed/gas_engine_speed.js "$program")"
  done |
    awk '{ if ($4 > best[$1]) best[$1] = $4; name = $2; n = $3 }
         END { printf "%-8s %-4s %16.0f %21.0f %17.0f %%\n", name, n, best["native"], best["wasm"],
                      100 * best["wasm"] / best["native"] }'
done
