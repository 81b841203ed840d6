#!/usr/bin/env bash
# The window's faces are built into the program, and it draws them with its
# own font settings: whatever the machine's fontconfig says, whatever the
# user's says, and where fontconfig would find no fonts at all, every render
# of the window is pixel for pixel the one it gives on a plain machine.
# Usage: fonts_built_in.sh RENDER_WINDOW IMAGE_CHECK
set -euo pipefail
render=$1 check=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime" "$work/empty"
export XDG_RUNTIME_DIR=$work/runtime QT_FATAL_WARNINGS=1
dejavu=/usr/share/fonts/truetype/dejavu
[[ -d $dejavu ]] || { echo "DejaVu is not installed ($dejavu)"; exit 1; }

# Settings that change how every text is drawn, with DejaVu's folder alone.
other_settings() {
  echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd"><fontconfig>'
  echo "<dir>$dejavu</dir><cachedir>$work/cache</cachedir>"
  echo '<match target="pattern"><edit name="antialias" mode="assign"><bool>false</bool></edit>'
  echo '<edit name="hintstyle" mode="assign"><const>hintfull</const></edit>'
  echo '<edit name="rgba" mode="assign"><const>rgb</const></edit></match></fontconfig>'
}
other_settings >"$work/machine.conf"
mkdir -p "$work/home/fontconfig"
other_settings >"$work/home/fontconfig/fonts.conf"

# Each case, with what fontconfig itself makes of it, so that the case is
# known to bite.
cases=(machine user no_fonts)
environment_of() {
  case $1 in
    machine) echo "FONTCONFIG_FILE=$work/machine.conf" ;;
    user) echo "XDG_CONFIG_HOME=$work/home" ;;
    no_fonts) echo "FONTCONFIG_SYSROOT=$work/empty" ;;
  esac
}
env "$(environment_of machine)" fc-match -f '%{antialias}' 'Liberation Sans:bold' | grep -qx False ||
  { echo "fontconfig does not read the machine's settings given"; exit 1; }
env "$(environment_of user)" fc-match -f '%{antialias}' 'Liberation Sans:bold' | grep -qx False ||
  { echo "fontconfig does not read the user's settings given"; exit 1; }
if env "$(environment_of no_fonts)" fc-list 2>/dev/null | grep -q .; then
  echo "fontconfig still finds fonts under an empty system root"
  exit 1
fi

"$render" "$work/plain"
for case in "${cases[@]}"; do
  echo "case: $case ($(environment_of "$case"))"
  env "$(environment_of "$case")" "$render" "$work/$case"
  pairs=()
  for picture in "$work"/plain/*.png; do pairs+=("$picture" "$work/$case/$(basename "$picture")"); done
  "$check" same "${pairs[@]}"
done
