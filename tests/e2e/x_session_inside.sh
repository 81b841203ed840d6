#!/usr/bin/env bash
# Inside the session x_session.sh starts (display and session bus ready):
# the window manager TAMSEL_E2E_WM names, if any, then the test
# ("$@": the test script and its arguments), then the window manager goes.
set -uo pipefail
wm=
if [[ -n ${TAMSEL_E2E_WM:-} ]]; then
  command -v "$TAMSEL_E2E_WM" >/dev/null || { echo "window manager $TAMSEL_E2E_WM is not installed"; exit 1; }
  "$TAMSEL_E2E_WM" >"$TAMSEL_E2E_SESSION/wm.log" 2>&1 &
  wm=$!
  # A window manager says it is there by a window named on the root window.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "window manager $TAMSEL_E2E_WM did not come up:"
    cat "$TAMSEL_E2E_SESSION/wm.log"
    kill "$wm" 2>/dev/null
    exit 1
  fi
  echo "under the window manager $TAMSEL_E2E_WM"
fi
status=0
bash "$@" || status=$?
if [[ -n $wm ]]; then
  kill "$wm" 2>/dev/null
  wait "$wm" 2>/dev/null
fi
exit "$status"
