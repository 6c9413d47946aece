#!/usr/bin/env bash
# Processor time per wall second of a program animating 200 molecules for 10 s in a real X window (Xvfb):
# Lunsett with the wall broken (the default), Corvale with the automatic histogram display on
# (animation_cpu.sh corvale) or Brisken with the piston moving (animation_cpu.sh brisken); a second argument
# sets the number of molecules (5: the cost of ticking and painting the window alone).
# Run after tools/setup.sh has built the project.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$root/build/bench/bench_animation_cpu" "$@"
