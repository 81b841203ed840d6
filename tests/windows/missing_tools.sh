#!/usr/bin/env bash
# What the Windows build and its tests say where something they need is
# missing: one line that names the Debian package (NSIS, Wine), or the output
# folder that cannot be written, before anything is built and with nothing
# written. Each case runs in a mount namespace of its own in which a tool is
# hidden or a folder is read-only, so the machine itself stays as it is.
# Usage: missing_tools.sh BUILD_WINDOWS_SH RUN_TESTS_SH
set -euo pipefail
build_windows=$1 run_tests=$2
if [[ ${TAMSEL_WINDOWS_TESTS:-} != 1 ]]; then
  echo "skipped: the tests of Tamsel for Windows run with TAMSEL_WINDOWS_TESTS=1"
  exit 77
fi
if [[ $(id -u) != 0 ]] || ! unshare -m true 2>/dev/null; then
  echo "skipped: hiding a tool needs root and a mount namespace of its own"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$work/nothing"
# Should a check let the build go on, it builds here, and the test says so.
export TAMSEL_WINDOWS_BUILD=$work/build
failed=0

# Runs COMMAND... in a namespace where each of HIDE (a colon-separated list
# of files) is an empty, non-executable file; prints what it wrote, then its
# exit status.
hidden() {
  local hide=$1
  shift
  unshare -m bash -c '
    IFS=: read -ra files <<<"$1"; shift
    for f in "${files[@]}"; do [[ -e $f ]] && mount --bind "'"$work"'/nothing" "$f"; done
    "$@" 2>&1' _ "$hide" "$@" && echo "exit 0" || echo "exit $?"
}

# expect NAME OUTPUT EXPECTED_LAST_LINE: a failure, and the one line that says why.
expect() {
  local name=$1 output=$2 line=$3
  local last status
  status=$(tail -n1 <<<"$output")
  last=$(tail -n2 <<<"$output" | head -n1)
  echo "$name: $status: $last"
  if [[ $status == "exit 0" || $last != "$line" ]]; then
    echo "FAILED: $name: expected a failure and the line: $line"
    failed=1
  fi
}

# NSIS: the shell finds no makensis, as on a machine without the package.
# Every other command of the system's folders stays on the path.
mkdir "$work/bin" "$work/out"
for folder in /usr/local/sbin /usr/local/bin /usr/sbin /usr/bin /sbin /bin; do
  for tool in "$folder"/*; do
    name=${tool##*/}
    [[ $name == makensis || -d $tool || -L $work/bin/$name ]] || ln -s "$tool" "$work/bin/$name"
  done
done
output=$(PATH=$work/bin "$build_windows" "$work/out" 2>&1 && echo "exit 0" || echo "exit $?")
expect "no NSIS" "$output" "build-windows.sh: NSIS is missing: install the Debian package nsis"
[[ -z $(ls -A "$work/out") ]] || { echo "FAILED: no NSIS: the output folder is not empty"; failed=1; }

# Under Wine: every test program of tests/windows starts through wine.sh.
wines=/usr/lib/wine/wine64:/usr/lib/wine/wineserver:$(command -v wine64 || true):$(command -v wineserver || true)
expect "no Wine" "$(TAMSEL_WINDOWS_TESTS=1 hidden "$wines" "$run_tests" "$work/nothing.exe")" \
  "Wine is missing: install the Debian packages wine and wine64"

# An output folder that cannot be made (a file stands in its way), and one
# on a read-only file system, which not even root can write to.
expect "an output folder under a file" "$(hidden "" "$build_windows" "$work/nothing/out")" \
  "build-windows.sh: cannot write to the output folder $work/nothing/out"
mkdir "$work/read-only"
output=$(unshare -m bash -c 'mount -t tmpfs -o ro tmpfs "$1" && "$2" "$1/Tamsel pro Učitele" 2>&1' \
  _ "$work/read-only" "$build_windows" && echo "exit 0" || echo "exit $?")
expect "a read-only output folder" "$output" \
  "build-windows.sh: cannot write to the output folder $work/read-only/Tamsel pro Učitele"
[[ -z $(ls -A "$work/read-only") ]] || { echo "FAILED: something was written: $(ls -A "$work/read-only")"; failed=1; }

[[ ! -e $TAMSEL_WINDOWS_BUILD ]] || { echo "FAILED: a build began despite what was missing"; failed=1; }
exit $failed
