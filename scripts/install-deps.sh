#!/usr/bin/env bash
# Installs, as root with apt-get, what this machine lacks: for the program
# alone with `install-deps.sh program`, for the program and every test
# without an argument. Says nothing when everything is already there.
set -euo pipefail

packages=(
  cmake g++ make pkg-config      # the build
  qt6-base-dev                   # Qt 6 Widgets
  libfontconfig-dev              # the program's own font configuration
  qt6-svg-dev                    # the icon, rendered from its SVG while building
  qt6-tools-dev qt6-l10n-tools   # the translations: CMake's Linguist rules, lupdate and lrelease
  qt6-translations-l10n          # Qt's own texts in Czech
  fonts-liberation2              # stand-ins for Times New Roman and MS Sans Serif
)
if [[ ${1:-} != program ]]; then
  packages+=(
    libgtest-dev libbenchmark-dev  # tests and benchmarks
    xvfb xauth xdotool x11-utils   # tests on a real X window
    dbus-daemon dbus-bin           # each X test's own session bus (dbus-run-session)
    openbox                        # the window manager of TAMSEL_E2E_WM=openbox ctest -L x11
    weston qt6-wayland             # the test on a headless Wayland compositor
    fontconfig fonts-dejavu-core   # the test of the built-in fonts, on a machine with DejaVu alone
    at-spi2-core dbus python3-pyatspi  # tests on a real accessibility bus, as screen readers use it
    dpkg-dev file lintian appstream desktop-file-utils  # building and checking the Debian package
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
