#!/usr/bin/env bash
# The real program as a screen reader meets it: on a virtual X display, in a
# D-Bus session of its own with the AT-SPI bus launcher, with Qt's
# accessibility on. accessibility_bus.py then walks the tree, sets the bias
# through the accessibility interfaces and looks at the window.
# Usage: accessibility_bus.sh TAMSEL SCREEN_PROBE
set -euo pipefail
source "$(dirname "$0")/x_session.sh" 1280x800x24 "$0" "$@"
source "$(dirname "$0")/x_windows.sh"
tamsel=$1 probe=$2
here=$(cd "$(dirname "$0")" && pwd)
unset QT_QPA_PLATFORM QT_FATAL_WARNINGS

# Everything the buses, the program and the settings would write goes here.
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
export XDG_DATA_HOME=$work/data GSETTINGS_BACKEND=memory
mkdir -m 700 "$XDG_RUNTIME_DIR"

launcher= program=
cleanup() {
  local status=$?
  # The program first, then the launcher, which takes its accessibility bus
  # with it; the registry daemon leaves with that bus and the session's.
  for process in "$program" "$launcher"; do
    [[ -n $process ]] || continue
    kill "$process" 2>/dev/null || true
    wait "$process" 2>/dev/null || true
  done
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
has_owner() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 100); do has_owner org.a11y.Bus && break; sleep 0.1; done
has_owner org.a11y.Bus || { echo "the AT-SPI bus launcher did not come up"; exit 1; }

# Czech, as designed, whatever the machine's language.
LANGUAGE=cs QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$tamsel" &
program=$!

window=$(window_named '^Tamsel$') || { echo "no window titled Tamsel appeared"; exit 1; }
# There is no window manager: give the window the keyboard as one would, so
# that keys typed from now on reach it as a user's do.
xdotool windowfocus --sync "$window"

# Debian's AT-SPI bindings are for the system's Python.
/usr/bin/python3 "$here/accessibility_bus.py" "$window" "$probe" "$work"
