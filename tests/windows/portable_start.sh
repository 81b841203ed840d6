#!/usr/bin/env bash
# The portable Tamsel.exe, alone in an empty folder of a fresh Wine prefix on
# a virtual X display: without a display it says so in one line; with one,
# its window shows the materials apart, and a real click on START forms the
# contact. The same pixels as the Linux program's test of its window.
# Usage: portable_start.sh TAMSEL_EXE SCREEN_PROBE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine.sh"
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-noreset -screen 0 1280x800x24" "$0" "$@"
fi
source "$here/../e2e/x_windows.sh"
exe=$(realpath "$1") probe=$(realpath "$2")
[[ -f $exe ]] || { echo "no $exe: scripts/build-windows.sh has not run"; exit 1; }
wine_prefix
out=$wine_work/screens
mkdir -p "$out"

# On a USB stick, say: a folder with nothing else in it.
folder=$(unix_path 'C:\users\Učitel Fyziky\Desktop\USB Tamsel')
mkdir -p "$folder"
cp "$exe" "$folder/Tamsel.exe"
cd "$folder"

output=$(env -u DISPLAY "$wine" Tamsel.exe 2>&1) && status=0 || status=$?
echo "without a display: exit $status: $output"
[[ $status -ne 0 && $(printf '%s\n' "$output" | wc -l) -eq 1 && $output == *xvfb-run* ]] ||
  { echo "expected an error exit with one line that names xvfb-run"; exit 1; }
# Wine's desktop process of that run knew no display either.
"$wineserver" --kill
"$wineserver" --wait

"$wine" Tamsel.exe &
wine_program=$!
window=
for _ in $(seq 600); do
  window=$(xdotool search --onlyvisible --name '^Tamsel$' 2>/dev/null | head -n1) && [[ -n $window ]] && break
  sleep 0.1
done
[[ -n $window ]] || { echo "no window titled Tamsel appeared within 60 s"; exit 1; }
[[ $(ls -A "$folder") == Tamsel.exe ]] || { echo "the program wrote beside itself: $(ls -A "$folder")"; exit 1; }

start_and_form "$probe" "$window"
echo "Tamsel.exe started alone, showed its window and formed the contact on a click"
