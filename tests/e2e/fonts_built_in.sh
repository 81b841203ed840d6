#!/usr/bin/env bash
# The window's faces are built into the program: where the only fonts are
# DejaVu, or where there are none at all, every render of the window is pixel
# for pixel the one it gives with the Liberation fonts installed.
# Usage: fonts_built_in.sh RENDER_WINDOW IMAGE_CHECK
set -euo pipefail
render=$1 check=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime QT_FATAL_WARNINGS=1
dejavu=/usr/share/fonts/truetype/dejavu
[[ -d $dejavu ]] || { echo "DejaVu is not installed ($dejavu)"; exit 1; }
fc-list ':family=Liberation Sans' | grep -q . || { echo "Liberation is not installed: nothing to compare with"; exit 1; }

# A fontconfig with the system's rules and only the given font folders.
fonts_conf() {
  echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd"><fontconfig>'
  for folder in "$@"; do echo "<dir>$folder</dir>"; done
  echo "<cachedir>$work/cache</cachedir><include ignore_missing=\"yes\">/etc/fonts/conf.d</include></fontconfig>"
}
fonts_conf "$dejavu" >"$work/dejavu.conf"
fonts_conf >"$work/none.conf"
if FONTCONFIG_FILE=$work/dejavu.conf fc-list | grep -qi liberation; then
  echo "the DejaVu-only fontconfig still finds Liberation"
  exit 1
fi

"$render" "$work/installed"
for fonts in dejavu none; do
  echo "fonts: $fonts only"
  FONTCONFIG_FILE=$work/$fonts.conf "$render" "$work/$fonts"
  pairs=()
  for picture in "$work"/installed/*.png; do pairs+=("$picture" "$work/$fonts/$(basename "$picture")"); done
  "$check" same "${pairs[@]}"
done
