#!/usr/bin/env bash
# Builds the Debian package, installs it with apt-get as an administrator
# would, starts the installed program on a virtual display, sees its window,
# and then puts the system back as it was: it removes the package and every
# package that installing it pulled in, and checks that the list of installed
# packages is the one from before.
# It changes the system, so it runs only when TAMSEL_SYSTEM_TESTS=1 asks for
# it, and never where a tamsel package was installed before it started.
# Usage: package_test.sh BUILD_FOLDER APP_ID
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
build=$1 id=$2
work=$(mktemp -d)
# apt-get reads the package as its own unprivileged user.
chmod 755 "$work"

# Every package with its version and state, and which were installed only as
# dependencies.
packages() { dpkg-query -W -f='${binary:Package} ${Version} ${db:Status-Abbrev}\n' | sort; }
snapshot() { packages >"$1.list"; apt-mark showauto | sort >"$1.auto"; }
names() { awk '$3 != "un" {print $1}' "$1.list"; }
export DEBIAN_FRONTEND=noninteractive

restored=0
restore() {
  ((restored)) && return 0
  restored=1
  snapshot "$work/installed"
  # What installing added: the package and what it pulled in.
  mapfile -t added < <(comm -13 <(names "$work/before") <(names "$work/installed"))
  if ((${#added[@]})); then
    echo "removing ${added[*]}"
    apt-get purge -y -q "${added[@]}" >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; return 1; }
  fi
  snapshot "$work/after"
  if ! diff -u "$work/before.list" "$work/after.list" || ! diff -u "$work/before.auto" "$work/after.auto"; then
    echo "the installed packages are not those from before the test"
    return 1
  fi
  echo "the system has the packages it had before"
}
trap 'restore || true; rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/tamsel_*.deb)
echo "built $(basename "$deb")"

snapshot "$work/before"
apt-get install -y -q "$deb" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
echo "installed with apt-get"
for file in /usr/bin/tamsel "/usr/share/applications/$id.desktop" "/usr/share/metainfo/$id.metainfo.xml" \
  "/usr/share/icons/hicolor/48x48/apps/$id.png" "/usr/share/icons/hicolor/scalable/apps/$id.svg" \
  /usr/share/man/man1/tamsel.1.gz /usr/share/doc/tamsel/copyright; do
  [[ -e $file ]] || { echo "the package did not install $file"; exit 1; }
done
version=$(dpkg-query -W -f='${Version}' tamsel)
# The first line names the version; the licence follows it.
[[ $(/usr/bin/tamsel --version | head -n 1) == "tamsel ${version%-*}" ]] || { echo "tamsel --version does not say ${version%-*}"; exit 1; }

cat >"$work/see_window.sh" <<'INNER'
set -euo pipefail
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
/usr/bin/tamsel &
program=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Tamsel$' 2>/dev/null | head -n1) && [[ -n $window ]] && break
  sleep 0.1
done
[[ -n $window ]] || { kill $program || true; echo "the installed program showed no window"; exit 1; }
# The window carries the icon at the sizes a window's icon is shown at.
icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
kill $program
expected='Icon (16 x 16) Icon (24 x 24) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) '
[[ $icons == "$expected" ]] || { echo "the window's icons: $icons"; exit 1; }
INNER
env -u QT_QPA_PLATFORM -u QT_FATAL_WARNINGS xvfb-run -a -s "-noreset -screen 0 1280x1024x24" bash "$work/see_window.sh"
echo "the installed program showed its window, with its icon"

restore
[[ ! -e /usr/bin/tamsel ]] || { echo "removing the package left /usr/bin/tamsel"; exit 1; }
