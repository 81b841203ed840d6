#!/usr/bin/env bash
# Start-up of Tamsel.exe under Wine beside the Linux program's, both timed
# the same way on one virtual X display: from the shell's clock just before
# the process starts to the moment its window titled "Tamsel" is visible
# (xdotool, polled every 20 ms). The median of 5 runs after one unmeasured
# run each, in a Wine prefix made beforehand (not timed) whose server stays
# up between runs, as Windows itself does. Prints one row of bench.sh's table.
# Usage: startup_under_wine.sh TAMSEL_EXE LINUX_TAMSEL
set -euo pipefail
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-noreset -screen 0 1280x800x24" "$0" "$@"
fi
exe=$(realpath "$1") linux=$(realpath "$2")
# Each program on its own platform: Qt's windows one under Wine, X11 on Linux.
unset QT_QPA_PLATFORM
wine=$(command -v /usr/lib/wine/wine64 wine64 | head -n1)
wineserver=$(command -v /usr/lib/wine/wineserver wineserver | head -n1)
work=$(mktemp -d)
export WINEPREFIX=$work/prefix TMPDIR=$work/tmp WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine links the profile's folders to the home folder's: a home of its own.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$TMPDIR" "$HOME"
trap '"$wineserver" --kill 2>/dev/null; "$wineserver" --wait 2>/dev/null; rm -rf "$work"' EXIT
"$wine" wineboot --init >/dev/null 2>&1 || true
"$wineserver" --wait
"$wineserver" --persistent

# Milliseconds from the start of `$@` to its window; the process is ended.
time_to_window() {
  local start=$EPOCHREALTIME window= end
  "$@" >/dev/null 2>&1 &
  local program=$!
  for _ in $(seq 3000); do
    window=$(xdotool search --onlyvisible --name '^Tamsel$' 2>/dev/null | head -n1) && [[ -n $window ]] && break
    sleep 0.02
  done
  end=$EPOCHREALTIME
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  [[ -n $window ]] || { echo "no window" >&2; return 1; }
  # Until the window has gone, so that the next run waits for its own.
  for _ in $(seq 500); do xdotool search --onlyvisible --name '^Tamsel$' >/dev/null 2>&1 || break; sleep 0.02; done
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.0f\n", (b - a) * 1000 }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

cd "$work"
: >wine.ms
: >linux.ms
for run in $(seq 0 5); do
  wine_ms=$(time_to_window "$wine" "$exe")
  linux_ms=$(time_to_window "$linux")
  ((run == 0)) && continue
  echo "$wine_ms" >>wine.ms
  echo "$linux_ms" >>linux.ms
done
printf "| start-up under Wine 8 (Tamsel.exe, the Windows platform with Qt's FreeType fonts) beside Linux (X11), both on Xvfb to the window visible; median of 5 runs | %s ms under Wine / %s ms on Linux | — (reported) | — |\n" \
  "$(median <wine.ms)" "$(median <linux.ms)"
