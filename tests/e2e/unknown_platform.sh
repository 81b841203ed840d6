#!/usr/bin/env bash
# Asked for a platform Qt does not have (QT_QPA_PLATFORM=bogus), the program
# says so in one line that lists the platforms there are, and exits 1; Qt
# itself would abort. Asked for a list with one that Qt has after it, or for
# a name Qt has in other letters, it opens its window there.
# Usage: unknown_platform.sh TAMSEL
set -uo pipefail
source "$(dirname "$0")/x_session.sh" 1280x800x24 "$0" "$@"
source "$(dirname "$0")/x_windows.sh"
tamsel=$1
unset QT_PLUGIN_PATH QT_QPA_PLATFORM_PLUGIN_PATH
program=
trap '[[ -n $program ]] && kill $program 2>/dev/null' EXIT

said=$(QT_QPA_PLATFORM=bogus "$tamsel" 2>&1)
status=$?
echo "exit $status: $said"
[[ $status -eq 1 ]] || { echo "expected exit 1"; exit 1; }
[[ $(printf '%s\n' "$said" | wc -l) -eq 1 ]] || { echo "expected one line"; exit 1; }
[[ $said == *'"bogus"'* ]] || { echo "expected the line to name what was asked for"; exit 1; }
# Debian's qt6-base installs these three among its platform plugins.
for name in xcb offscreen minimal; do
  [[ $said == *" $name"[,]* || $said == *" $name" ]] || { echo "expected the line to list $name"; exit 1; }
done

for asked in "bogus;xcb" "XCB"; do
  QT_QPA_PLATFORM=$asked "$tamsel" 2>"$TAMSEL_E2E_SESSION/said" &
  program=$!
  window_named '^Tamsel$' >/dev/null || { echo "$asked: no window:"; cat "$TAMSEL_E2E_SESSION/said"; exit 1; }
  kill $program
  wait $program 2>/dev/null
  program=
  echo "$asked: the window opened"
done
echo "an unknown platform is refused in one line"
