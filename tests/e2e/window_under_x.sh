#!/usr/bin/env bash
# Starts the real program on a virtual X display and uses it as a person
# would: looks at it, clicks START, waits for the contact to form, moves the
# bias with the keyboard. Checks pixels that the design fixes at each stage.
# Usage: window_under_x.sh TAMSEL SCREEN_PROBE OUTPUT_FOLDER
set -euo pipefail
source "$(dirname "$0")/x_session.sh" 1280x800x24 "$0" "$@"
source "$(dirname "$0")/x_windows.sh"
tamsel=$1 probe=$2 out=$3
mkdir -p "$out"
unset QT_QPA_PLATFORM QT_FATAL_WARNINGS
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime

"$tamsel" &
program=$!
trap 'kill $program 2>/dev/null || true; rm -rf "$runtime"' EXIT

window=$(window_named '^Tamsel$') || { echo "no window titled Tamsel appeared"; exit 1; }


black=000000 white=ffffff red=ff0000 green=c0dcc0 sky=a6caf0
start_and_form "$probe" "$window"

xdotool key --window "$window" Tab
for _ in $(seq 10); do xdotool key --window "$window" Left; done
# -1.0 V: the fill reaches 499 and the marker stands at (110, 115).
expect "$probe" "$window" reverse \
  547 324 $green  548 324 $white \
  422 470 $red    430 475 $red   421 475 !$red  422 479 !$red

xdotool key --window "$window" End
# +0.4 V: no fill, the marker at (189, 59).
expect "$probe" "$window" forward \
  466 324 $white  488 324 $white \
  501 440 $red    480 419 $red   422 475 !$red
echo "the window behaved at every stage"
