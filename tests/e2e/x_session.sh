# Sourced first by every test that runs the real program on an X display:
#
#   source "$(dirname "$0")/x_session.sh" WIDTHxHEIGHTxDEPTH "$0" "$@"
#
# runs the test again inside a session of its own, the same on every
# machine: a virtual X display of that size, a D-Bus session bus of its own,
# and home, settings, cache, data and runtime folders of its own, removed at
# the end. Nothing of the desktop the suite was started from reaches the
# program: not its display (a test must not type into the user's windows),
# not its Wayland compositor, not its session bus (without one, Qt's X11
# start-up would autolaunch a bus that writes into the home folder), not the
# Qt settings a desktop sets for every program. The test sees the display in
# DISPLAY and the bus in DBUS_SESSION_BUS_ADDRESS, as on a desktop.
#
# TAMSEL_E2E_WM names a window manager to run on the display first (e.g.
# TAMSEL_E2E_WM=openbox ctest --test-dir build -L x11): the same tests, with
# the window managed, decorated and placed as on a desktop.
#
# Inside the session this file does nothing; the test goes on.

if [[ -z ${TAMSEL_E2E_SESSION:-} ]]; then
  tamsel_e2e_screen=$1
  shift
  tamsel_e2e_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  tamsel_e2e_folder=$(mktemp -d "${TMPDIR:-/tmp}/tamsel-e2e-XXXXXX")
  mkdir -p "$tamsel_e2e_folder"/{home,config,cache,data}
  mkdir -m 700 "$tamsel_e2e_folder/runtime"
  unset DISPLAY XAUTHORITY WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE XDG_CURRENT_DESKTOP \
    DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER DESKTOP_SESSION \
    QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_FATAL_WARNINGS QT_SCALE_FACTOR \
    QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI \
    QT_IM_MODULE QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON GTK_MODULES
  export TAMSEL_E2E_SESSION=$tamsel_e2e_folder HOME=$tamsel_e2e_folder/home \
    XDG_CONFIG_HOME=$tamsel_e2e_folder/config XDG_CACHE_HOME=$tamsel_e2e_folder/cache \
    XDG_DATA_HOME=$tamsel_e2e_folder/data XDG_RUNTIME_DIR=$tamsel_e2e_folder/runtime
  # xvfb-run keeps its authority file in a folder of its own.
  tamsel_e2e_status=0
  xvfb-run -a -s "-noreset -screen 0 $tamsel_e2e_screen" \
    dbus-run-session -- bash "$tamsel_e2e_here/x_session_inside.sh" "$@" || tamsel_e2e_status=$?
  rm -rf "$tamsel_e2e_folder"
  exit "$tamsel_e2e_status"
fi
