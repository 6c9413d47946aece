#!/usr/bin/env bash
# The built programs' windows on a virtual screen: windows_on_screen_test.sh PROGRAMS_FOLDER ID_PREFIX SCREEN,
# where PROGRAMS_FOLDER holds the executables and their desktop entries and SCREEN is WIDTHxHEIGHT. Each window
# opens centred in the screen and the window manager reads the Japanese name of its desktop entry as its
# title. Every fault found is named on standard error; the check fails when there is any.
set -uo pipefail
folder="$1" id_prefix="$2" screen="$3"
programs=(lunsett:Lunsett corvale:Corvale brisken:Brisken)
faults=0
fault() { echo "FAULT: $*" >&2; faults=$((faults + 1)); }

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT

for entry in "${programs[@]}"; do
  name="${entry%%:*}" program="${entry#*:}"
  expected_title="$(grep -m1 '^Name\[ja\]=' "$folder/$id_prefix.$name.desktop" | cut -d= -f2-)"
  [ -n "$expected_title" ] || { fault "no Japanese name in $name's desktop entry"; continue; }
  HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home" \
    xvfb-run -a -s "-screen 0 ${screen}x24" bash -c '
      QT_QPA_PLATFORM=xcb "$1" > /dev/null 2>&1 &
      program_pid=$!
      for _ in $(seq 150); do
        window="$(xdotool search --classname "^$2\$" 2>/dev/null | head -1)"
        [ -n "$window" ] && xwininfo -id "$window" 2>/dev/null | grep -q "Map State: IsViewable" && break
        window=""
        sleep 0.1
      done
      # The window settles where the program put it before it is measured.
      sleep 0.5
      if [ -n "$window" ]; then
        xwininfo -id "$window"
        xprop -id "$window" _NET_WM_NAME
      fi
      kill "$program_pid"' on_screen "$folder/$program" "$program" > "$home/$name" 2>&1
  value() { sed -n "s/^ *$1: *//p" "$home/$name" | head -1; }
  x="$(value 'Absolute upper-left X')" y="$(value 'Absolute upper-left Y')"
  width="$(value Width)" height="$(value Height)"
  if [ -z "$x" ] || [ -z "$width" ]; then
    fault "$program showed no window on a ${screen} screen:"
    cat "$home/$name" >&2
    continue
  fi
  screen_width="${screen%x*}" screen_height="${screen#*x}"
  # Centred: the margins on either side differ by at most the pixel that an odd difference leaves.
  for axis in "x $x $width $screen_width" "y $y $height $screen_height"; do
    read -r label at size whole <<< "$axis"
    margin_before=$at margin_after=$((whole - at - size))
    difference=$((margin_before - margin_after))
    [ "${difference#-}" -le 1 ] || fault "$program's window is not centred in $label: margins $margin_before and $margin_after"
  done
  title="$(sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p' "$home/$name")"
  [ "$title" = "$expected_title" ] || fault "$program's window is named \"$title\", not \"$expected_title\""
done
exit $((faults > 0))
