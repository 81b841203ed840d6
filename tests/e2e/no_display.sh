#!/usr/bin/env bash
# Started where no display can be opened, the program says so in one line
# and exits with an error, without a crash.
set -uo pipefail
tamsel=$1
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tamsel" 2>&1)
status=$?
echo "exit $status: $output"
[[ $status -ne 0 && $status -lt 128 ]] || { echo "expected a plain error exit"; exit 1; }
[[ $(printf '%s\n' "$output" | wc -l) -eq 1 ]] || { echo "expected one line"; exit 1; }
[[ $output == *xvfb-run* ]] || { echo "expected a hint at xvfb-run"; exit 1; }
output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97 "$tamsel" 2>&1)
status=$?
echo "exit $status: $output"
[[ $status -ne 0 && $status -lt 128 && $output == *xvfb-run* ]]
