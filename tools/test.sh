#!/usr/bin/env bash
# Sets everything up and runs every test through CTest (window tests run headless), in two builds, each with
# every warning an error:
#   build/          Release, as the Debian package is built, where GCC's optimizer finds warnings of its own;
#                   here the installed tree and the Debian package are made and checked too;
#   build-sanitize/ AddressSanitizer and UndefinedBehaviorSanitizer, where any report of either fails the
#                   test that caused it;
#   build-web/      the web edition in WebAssembly: its event trace against the native build's, and the pages
#                   in headless Chromium and in WebKit.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh" --tests
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"

cd "$root"
cmake --preset sanitize > /dev/null
cmake --build --preset sanitize -j "$(nproc)"
ctest --preset sanitize -j "$(nproc)"

cmake --preset web > /dev/null
cmake --build --preset web -j "$(nproc)"
ctest --preset web -j "$(nproc)"
