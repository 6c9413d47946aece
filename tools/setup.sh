#!/usr/bin/env bash
# Installs whatever Debian packages are missing: those that building and running the programs needs, for
# tools/start.sh (which builds the programs itself); with --tests, for tools/test.sh, also the test libraries
# and checkers, and then configures and builds everything incrementally in build/, every warning an error.
# Quick when everything is already in place.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"

packages=(
  g++ cmake make pkg-config
  qt6-base-dev libgl-dev
  libpulse-dev libsndfile1-dev
  fonts-noto-cjk fonts-liberation qt6-translations-l10n
  xvfb xauth x11-utils
)

# The sound tests record what the programs play from a PulseAudio server of their own. A desktop whose sound
# server is PipeWire is left as it is (PulseAudio beside it would compete for the sound); the tests that need
# the server are skipped there. The installation and package checks validate desktop entries and AppStream
# metadata, compute the package's dependencies (dpkg-shlibdeps, and file, with which CPack finds the binaries),
# read the source archive and run lintian.
tests=false
[ "${1:-}" = "--tests" ] && tests=true
if $tests; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev)
  packages+=(pulseaudio-utils desktop-file-utils appstream dpkg-dev file xz-utils lintian)
  dpkg-query -W -f='${Status}' pipewire-pulse 2>/dev/null | grep -q 'install ok installed' || packages+=(pulseaudio)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if $tests; then
  # Release, as the Debian package is built: GCC's optimizer finds warnings of its own there.
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
        -DBUILD_TESTING=ON -DGAS_PACKAGING_TESTS=ON > /dev/null
  cmake --build "$build" -j "$(nproc)"
fi
