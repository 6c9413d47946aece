#!/usr/bin/env bash
# Installs whatever Debian packages are missing: those that building and running the programs needs, for
# tools/start.sh (which builds the programs itself); with --tests, for tools/test.sh, also the test libraries,
# checkers and browsers, and then configures and builds everything incrementally in build/, every warning an
# error. With --web (tools/start.sh web) it installs only what the web edition needs and builds that in
# build-web/. Quick when everything is already in place.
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
# read the source archive and run lintian; the windows are found on a virtual screen with xdotool.
tests=false
web=false
[ "${1:-}" = "--tests" ] && tests=true
[ "${1:-}" = "--web" ] && web=true
# The web edition: Emscripten, whose optimizer needs Debian's acorn, and Node.js with npm (the machine's own
# Node.js may come from elsewhere and bring its npm: only a missing command is installed). Its tests drive
# Debian's Chromium, and WebKit through WebKitWebDriver under Xvfb.
if $web; then
  packages=(cmake make emscripten node-acorn)
  command -v node > /dev/null || packages+=(nodejs)
fi
if $tests; then
  packages+=(emscripten node-acorn chromium webkit2gtk-driver)
  command -v node > /dev/null || packages+=(nodejs)
  command -v npm > /dev/null || packages+=(npm)
fi
if $tests; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev)
  packages+=(pulseaudio-utils desktop-file-utils appstream dpkg-dev file xz-utils lintian xdotool)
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

if $web; then
  cd "$root"
  cmake --preset web > /dev/null
  cmake --build --preset web -j "$(nproc)"
  exit 0
fi
if $tests; then
  # The browser tests' npm packages, exactly as the lock file names them.
  tests_dir="$root/web/tests"
  if [ ! "$tests_dir/node_modules/.package-lock.json" -nt "$tests_dir/package-lock.json" ]; then
    (cd "$tests_dir" && npm ci --ignore-scripts --no-audit --no-fund)
  fi
  # Release, as the Debian package is built: GCC's optimizer finds warnings of its own there.
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
        -DBUILD_TESTING=ON -DGAS_PACKAGING_TESTS=ON > /dev/null
  cmake --build "$build" -j "$(nproc)"
fi
