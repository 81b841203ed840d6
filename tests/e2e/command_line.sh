#!/usr/bin/env bash
# The program's command line in a terminal with no display: --help and
# --version print to standard output and exit 0; anything else prints the
# reason and the usage to standard error and exits 2.
# Usage: command_line.sh TAMSEL VERSION
set -uo pipefail
tamsel=$1 version=$2
failed=0

# name | arguments | exit status | what standard output holds | what standard error holds
# ("-" for empty; otherwise every ";"-separated piece must appear)
cases=(
  "long help|--help|0|Usage:;-h, --help;-v, --version|-"
  "short help|-h|0|Usage:;-h, --help;-v, --version|-"
  "long version|--version|0|tamsel $version|-"
  "short version|-v|0|tamsel $version|-"
  "unknown long option|--bogus|2|-|bogus;Usage:;--help"
  "unknown short option|-x|2|-|'x';Usage:;--help"
  "an argument|lesson.txt|2|-|lesson.txt;Usage:;--help"
  "help with an unknown option|--help --bogus|2|-|bogus;Usage:"
)

holds() {  # holds TEXT EXPECTED
  local text=$1 expected=$2 piece
  if [[ $expected == - ]]; then [[ -z $text ]]; return; fi
  IFS=';' read -ra pieces <<<"$expected"
  for piece in "${pieces[@]}"; do [[ $text == *"$piece"* ]] || return 1; done
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for row in "${cases[@]}"; do
  IFS='|' read -r name arguments status out err <<<"$row"
  read -ra args <<<"$arguments"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tamsel" "${args[@]}" >"$work/out" 2>"$work/err"
  got=$?
  output=$(<"$work/out") errors=$(<"$work/err")
  if [[ $got != "$status" ]] || ! holds "$output" "$out" || ! holds "$errors" "$err"; then
    echo "FAILED $name: tamsel $arguments exited $got (expected $status)"
    echo "  standard output: ${output:-(empty)}"
    echo "  standard error: ${errors:-(empty)}"
    failed=1
  else
    echo "ok $name"
  fi
done
# --version prints exactly one line.
[[ $(env -u DISPLAY "$tamsel" --version) == "tamsel $version" ]] || { echo "FAILED: --version printed more or other than the line tamsel $version"; failed=1; }
exit $failed
