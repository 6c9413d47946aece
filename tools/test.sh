#!/usr/bin/env bash
# Sets everything up and runs every test through CTest (window tests run headless), in three builds, each with
# every warning an error:
#   build/          the ordinary build (RelWithDebInfo);
#   build-release/  Release, as the Debian package is built, where GCC's optimizer finds warnings of its own;
#                   here the installed tree and the Debian package are made and checked too;
#   build-sanitize/ AddressSanitizer and UndefinedBehaviorSanitizer, where any report of either fails the
#                   test that caused it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh" --tests
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"

cd "$root"
for preset in release sanitize; do
  cmake --preset "$preset" > /dev/null
  cmake --build --preset "$preset" -j "$(nproc)"
  ctest --preset "$preset" -j "$(nproc)"
done
