#!/usr/bin/env bash
# Installs, as root with apt-get, whatever the build, the tests and the program
# need and this machine lacks. Says nothing when everything is already there.
set -euo pipefail

packages=(
  cmake g++ make pkg-config      # the build
  qt6-base-dev                   # Qt 6 Widgets
  fonts-liberation2              # stand-ins for Times New Roman and MS Sans Serif
  libgtest-dev libbenchmark-dev  # tests and benchmarks
  xvfb xauth xdotool             # tests on a real X window
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
