#!/usr/bin/env bash
# Asked for Wayland where no compositor answers (QT_QPA_PLATFORM=wayland, as
# some desktops set it for every program), the program says so in one line
# and opens its window on X11; with no X display either it says that too and
# exits with an error, never with Qt's abort.
# Usage: wayland_fallback.sh TAMSEL
set -uo pipefail
source "$(dirname "$0")/x_session.sh" 1280x800x24 "$0" "$@"
source "$(dirname "$0")/x_windows.sh"
tamsel=$1
work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
program=
trap '[[ -n $program ]] && kill $program 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
unset QT_FATAL_WARNINGS WAYLAND_SOCKET XDG_SESSION_TYPE

for asked in wayland "wayland;xcb"; do
  QT_QPA_PLATFORM=$asked WAYLAND_DISPLAY=nowhere "$tamsel" 2>"$work/said" &
  program=$!
  window_named '^Tamsel$' >/dev/null || { echo "$asked: no window on X11"; cat "$work/said"; exit 1; }
  kill $program
  wait $program 2>/dev/null
  program=
  echo "$asked: $(cat "$work/said")"
  [[ $(wc -l <"$work/said") -eq 1 ]] || { echo "expected one line"; exit 1; }
  grep -q "Wayland.*X11" "$work/said" || { echo "expected the line to name Wayland and X11"; exit 1; }
done

said=$(env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere "$tamsel" 2>&1)
status=$?
echo "no X display either, exit $status: $said"
[[ $status -eq 1 ]] || { echo "expected exit 1"; exit 1; }
[[ $(printf '%s\n' "$said" | wc -l) -eq 2 ]] || { echo "expected two lines"; exit 1; }
[[ $(printf '%s\n' "$said" | head -n1) == *Wayland* && $said == *xvfb-run* ]] || { echo "expected the reasons"; exit 1; }
echo "the program went to X11, or said why it could not"
