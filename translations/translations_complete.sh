#!/usr/bin/env bash
# Every .ts file is finished (lrelease counts no unfinished entry), and
# gathering the texts of the sources afresh (lupdate) adds none to it.
# Usage: translations_complete.sh SOURCE_FOLDER
set -euo pipefail
root=$1
tools=/usr/lib/qt6/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$root"/translations/*.ts; do
  name=$(basename "$ts")
  report=$("$tools/lrelease" "$ts" -qm "$work/${name%.ts}.qm")
  echo "$name: $report"
  if ! grep -q ' 0 unfinished' <<<"$report" || grep -qi 'ignored' <<<"$report"; then
    echo "$name has unfinished or ignored entries"
    status=1
  fi
  cp "$ts" "$work/$name"
  "$tools/lupdate" -silent -no-obsolete -locations none -I "$root/src" "$root/src" -ts "$work/$name" 2>&1
  report=$("$tools/lrelease" "$work/$name" -qm "$work/fresh.qm")
  if ! grep -q ' 0 unfinished' <<<"$report" || grep -qi 'ignored' <<<"$report"; then
    echo "$name lacks texts of the sources: $report"
    diff "$ts" "$work/$name" || true
    status=1
  fi
done
exit $status
