#!/usr/bin/env bash
# A cross-built GoogleTest program, run whole under Wine on Qt's offscreen
# platform: the model's or the window's tests, as on Linux.
# Usage: run_tests.sh TEST_EXE [GTEST_OPTIONS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine.sh"
exe=$1
shift
[[ -f $exe ]] || { echo "no $exe: scripts/build-windows.sh --tests has not run"; exit 1; }
wine_prefix
offscreen_fonts
QT_QPA_PLATFORM=offscreen "$wine" "$exe" --gtest_brief=1 "$@"
