#!/usr/bin/env bash
# The fixture of the Windows tests: scripts/build-windows.sh with the tests.
# Usage: build.sh BUILD_WINDOWS_SH OUTPUT_FOLDER
set -euo pipefail
if [[ ${TAMSEL_WINDOWS_TESTS:-} != 1 ]]; then
  echo "skipped: the tests of Tamsel for Windows run with TAMSEL_WINDOWS_TESTS=1"
  exit 77
fi
exec "$1" --tests "$2"
