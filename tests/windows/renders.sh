#!/usr/bin/env bash
# The window in its six states (apart, forming, 0 V, -1.0 V, -2.0 V, +0.4 V),
# rendered by the Windows build under Wine and by the Linux build, both on
# Qt's offscreen platform: every pixel the same.
# Usage: renders.sh WINDOWS_RENDER_WINDOW LINUX_RENDER_WINDOW PIXEL_COMPARE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine.sh"
windows_render=$1 linux_render=$2 compare=$3
[[ -f $windows_render ]] || { echo "no $windows_render: scripts/build-windows.sh --tests has not run"; exit 1; }
wine_prefix
offscreen_fonts

QT_QPA_PLATFORM=offscreen "$linux_render" "$wine_work/linux" >/dev/null
QT_QPA_PLATFORM=offscreen "$wine" "$windows_render" "$("$wine" winepath --windows "$wine_work/windows" | tr -d '\r')" >/dev/null
differ=0
for state in apart forming contact_0V contact_minus_1V contact_minus_2V contact_plus_0_4V; do
  echo -n "$state: "
  "$compare" "$wine_work/windows/$state.png" "$wine_work/linux/$state.png" || differ=1
done
exit $differ
