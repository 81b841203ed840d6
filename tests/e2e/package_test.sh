#!/usr/bin/env bash
# Builds the Debian package, installs it, starts the installed program on a
# virtual display, sees its window, and removes the package again.
# It changes the system, so it runs only when TAMSEL_SYSTEM_TESTS=1 asks for
# it, and never where a tamsel package was installed before it started.
# Usage: package_test.sh BUILD_FOLDER
set -euo pipefail
skip=77
if [[ ${TAMSEL_SYSTEM_TESTS:-} != 1 ]]; then
  echo "skipped: it installs a package; TAMSEL_SYSTEM_TESTS=1 runs it"
  exit $skip
fi
if dpkg-query -W -f='${Status}' tamsel 2>/dev/null | grep -q 'install ok installed'; then
  echo "skipped: a tamsel package is installed already, and this test would remove it"
  exit $skip
fi
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
deb=$(ls "$work"/tamsel_*.deb)
echo "built $(basename "$deb")"
for dependency in libqt6widgets6 fonts-liberation2 qt6-qpa-plugins; do
  dpkg-deb -f "$deb" Depends | grep -q "$dependency" || { echo "the package does not declare $dependency"; exit 1; }
done

trap 'dpkg -r tamsel >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
dpkg -i "$deb" >/dev/null
for file in /usr/bin/tamsel /usr/share/applications/tamsel.desktop /usr/share/icons/hicolor/96x96/apps/tamsel.png; do
  [[ -e $file ]] || { echo "the package did not install $file"; exit 1; }
done
grep -q '^Categories=Education;Science;Physics;' /usr/share/applications/tamsel.desktop

cat > "$work/see_window.sh" <<'INNER'
set -euo pipefail
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
/usr/bin/tamsel &
program=$!
for _ in $(seq 100); do
  if xdotool search --onlyvisible --name '^Tamsel$' >/dev/null 2>&1; then kill $program; exit 0; fi
  sleep 0.1
done
kill $program || true
echo "the installed program showed no window"
exit 1
INNER
env -u QT_QPA_PLATFORM -u QT_FATAL_WARNINGS xvfb-run -a bash "$work/see_window.sh"
echo "the installed program showed its window"

dpkg -r tamsel >/dev/null
[[ ! -e /usr/bin/tamsel ]] || { echo "removing the package left /usr/bin/tamsel"; exit 1; }
echo "package removed"
