#!/usr/bin/env bash
# Sets everything up and runs every test through CTest (window tests run headless): first in the ordinary
# build in build/, then in build-sanitize/, built with AddressSanitizer and UndefinedBehaviorSanitizer,
# where any report of either fails the test that caused it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh" --tests
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"

cd "$root"
if [ ! -f build-sanitize/CMakeCache.txt ]; then
  cmake --preset sanitize
fi
cmake --build --preset sanitize -j "$(nproc)"
ctest --preset sanitize -j "$(nproc)"
