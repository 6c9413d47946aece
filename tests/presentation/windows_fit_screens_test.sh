#!/usr/bin/env bash
# The built programs on screens smaller and larger than their windows: windows_fit_screens_test.sh PROGRAM
# PLACES [PROGRAM PLACES]..., where PLACES prints where PROGRAM's window places its controls. On each screen
# the window fits whole, scaled with its proportions kept (never up); a run is started with the start button
# where it is drawn, and the speed button, clicked where it is drawn, opens the speed dialog at the window's
# scale; F11 takes the window to full screen, scaled to fill
# the screen and centred, where the button again opens the dialog where it is drawn; Esc, even in the
# dialog, leaves full screen first. Every fault found is named on standard error; the check fails when
# there is any.
set -uo pipefail
screens=(800x600 1280x720 1920x1080)
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT

# One screen, all programs: runs under xvfb-run, its faults counted in the exit status.
check_screen() {
  local screen="$1"; shift
  local W="${screen%x*}" H="${screen#*x}" faults=0
  fault() { echo "FAULT ($screen, $name): $*" >&2; faults=$((faults + 1)); }
  # geometry WINDOW: its left, top, width and height on the screen.
  geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'; }
  # near A B: whether two lengths agree to the pixel that rounding leaves.
  near() { awk -v a="$1" -v b="$2" 'BEGIN{d = a - b; exit !(d <= 1 && d >= -1)}'; }
  # The program's visible windows other than the main one: its speed dialog, once open.
  dialog_of() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$window" | head -1; }
  # wait_for CONDITION: whether it holds within 20 s (a loaded machine shows windows late).
  wait_for() { for _ in $(seq 200); do eval "$1" && return 0; sleep 0.1; done; return 1; }
  # click CONTROL SCALE LEFT TOP: a click in the middle of the control of the window shown at the scale with
  # its client area from LEFT, TOP.
  click() {
    read -r cx cy < <(grep "^$1 " <<< "$layout" | awk -v s="$2" -v x="$3" -v y="$4" \
      '{printf "%d %d\n", x + ($2 + $4 / 2) * s, y + ($3 + $5 / 2) * s}')
    xdotool mousemove "$cx" "$cy" click 1
  }
  # click_speed SCALE LEFT TOP: a click on the speed button; the dialog must open at the window's scale.
  click_speed() {
    click cmdSpeed "$@"
    # A loaded machine may start the run only after the first click came: one more.
    wait_for '[ -n "$(dialog_of)" ]' || click cmdSpeed "$@"
    if ! wait_for '[ -n "$(dialog_of)" ]'; then fault "no speed dialog after a click at $cx,$cy (scale $1)"; return; fi
    read -r _ _ dw dh < <(geometry "$(dialog_of)")
    near "$dw" "$(awk -v s="$1" -v w="$dialog_width" 'BEGIN{print w * s}')" &&
      near "$dh" "$(awk -v s="$1" -v h="$dialog_height" 'BEGIN{print h * s}')" ||
      fault "the speed dialog is ${dw}x${dh} at scale $1"
  }
  while [ $# -gt 0 ]; do
    local program="$1" places="$2"; shift 2
    name="$(basename "$program")"
    local layout; layout="$("$places")"
    read -r _ width height <<< "$(grep '^window ' <<< "$layout")"
    read -r _ dialog_width dialog_height <<< "$(grep '^dialog ' <<< "$layout")"
    QT_QPA_PLATFORM=xcb "$program" > /dev/null 2>&1 &
    pid=$!
    window=""
    wait_for 'window="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)"; [ -n "$window" ]'
    if [ -z "$window" ]; then fault "no window"; kill "$pid"; continue; fi
    # Fits: the largest scale up to 1 at which the whole client area lies on the screen, centred.
    local scale; scale="$(awk -v W="$W" -v H="$H" -v w="$width" -v h="$height" \
      'BEGIN{s = W / w; if (H / h < s) s = H / h; if (s > 1) s = 1; print s}')"
    local fitted_width; fitted_width="$(awk -v s="$scale" -v w="$width" 'BEGIN{print w * s}')"
    wait_for 'read -r x y w h < <(geometry "$window"); near "$w" "$fitted_width"' || true
    { [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$W" ] && [ $((y + h)) -le "$H" ]; } ||
      fault "the window ${w}x${h} at $x,$y leaves the screen"
    near "$w" "$(awk -v s="$scale" -v w="$width" 'BEGIN{print w * s}')" &&
      near "$h" "$(awk -v s="$scale" -v h="$height" 'BEGIN{print h * s}')" ||
      fault "the window is ${w}x${h}, not ${width}x${height} at scale $scale"
    near "$x" $(((W - w) / 2)) && near "$y" $(((H - h) / 2)) || fault "the window at $x,$y is not centred"
    # A run started with the start button where it is drawn shows the speed button in every program.
    click btnStart "$scale" "$x" "$y"
    sleep 0.5
    click_speed "$scale" "$x" "$y"
    xdotool windowfocus --sync "$(dialog_of)" key Escape 2> /dev/null
    wait_for '[ -z "$(dialog_of)" ]' || fault "Esc left the speed dialog open outside full screen"

    # Full screen: the window fills the screen, the client area scaled to fill it and centred.
    xdotool windowfocus --sync "$window" key F11
    wait_for '[ "$(geometry "$window")" = "0 0 $W $H" ]' || fault "F11 gave $(geometry "$window"), not the screen"
    local fill; fill="$(awk -v W="$W" -v H="$H" -v w="$width" -v h="$height" 'BEGIN{s = W / w; if (H / h < s) s = H / h; print s}')"
    click_speed "$fill" "$(awk -v W="$W" -v w="$width" -v s="$fill" 'BEGIN{print int((W - w * s + 0.5) / 2)}')" \
      "$(awk -v H="$H" -v h="$height" -v s="$fill" 'BEGIN{print int((H - h * s + 0.5) / 2)}')"
    # Esc leaves full screen first, even with the dialog in front.
    xdotool windowfocus --sync "$(dialog_of)" key Escape 2> /dev/null
    wait_for '[ "$(geometry "$window")" = "$x $y $w $h" ]' || fault "Esc left the window at $(geometry "$window"), not $x $y $w $h"
    [ -n "$(dialog_of)" ] || fault "Esc in full screen closed the speed dialog instead of leaving full screen"
    kill "$pid" 2> /dev/null
    wait "$pid" 2> /dev/null
  done
  return $((faults > 0))
}

failed=0
for screen in "${screens[@]}"; do
  # -noreset: the programs come one after another, and a server that resets when the last one leaves turns
  # the next away while it does ("could not connect to display").
  HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home" \
    xvfb-run -a -s "-screen 0 ${screen}x24 -noreset" bash -c "$(declare -f check_screen); check_screen \"\$@\"" \
    fit_screen "$screen" "$@" || failed=1
done
exit "$failed"
