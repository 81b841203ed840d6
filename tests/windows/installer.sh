#!/usr/bin/env bash
# The installer, silently (/S) into a fresh Wine prefix, into a folder whose
# path has spaces and letters beyond ASCII: the program, its licence, the
# Start-menu entry and the entry among the installed programs are there, and
# the program is the portable one. Then the uninstaller, silently: every file
# and registry key is gone, and the prefix's files are as before.
# Usage: installer.sh SETUP_EXE PORTABLE_EXE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine.sh"
setup=$1 portable=$2
[[ -f $setup && -f $portable ]] || { echo "no $setup or $portable: scripts/build-windows.sh has not run"; exit 1; }
wine_prefix
failed=0
check() { if ! eval "$1"; then echo "FAILED: $2"; failed=1; fi; }

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tamsel'
folder='C:\users\Učitel Fyziky\Programy a nástroje\Tamsel'
shortcut='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Tamsel.lnk'
# Everything in the prefix's drive but the temporary files (where the
# uninstaller runs from a copy of itself, which Windows deletes at the next
# start).
files() { (cd "$WINEPREFIX/drive_c" && find . -path './users/*/Temp' -prune -o -path '*/AppData/Local/Temp' -prune -o -print | sort); }
registry_value() { "$wine" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'; }

# The teacher's own folder for programs, into which Tamsel goes.
mkdir -p "$(unix_path "${folder%\\Tamsel}")"
files >"$wine_work/before"
# NSIS reads /D= from the raw command line, unquoted, as a school's
# administrator types it; Wine would quote an argument with spaces, so it
# goes through Windows' command interpreter (the installer's own path has no
# space).
cp "$setup" "$TMPDIR/setup.exe"
"$wine" cmd /c "$("$wine" winepath --windows "$TMPDIR/setup.exe" | tr -d '\r') /S /D=$folder"
"$wineserver" --wait
installed=$(unix_path "$folder")
echo "installed into $installed:" $(ls "$installed" 2>/dev/null)
check '[[ -f "$installed/Tamsel.exe" && -f "$installed/LICENSE.txt" && -f "$installed/Uninstall.exe" ]]' \
  "the folder lacks Tamsel.exe, LICENSE.txt or Uninstall.exe"
check 'cmp -s "$installed/Tamsel.exe" "$portable"' "the installed Tamsel.exe is not the portable one"
check '[[ -f $(unix_path "$shortcut") ]]' "no Start-menu entry $shortcut"
check '[[ $(registry_value DisplayName) == Tamsel ]]' "the installed programs do not list Tamsel"
check '[[ $(registry_value DisplayVersion) =~ ^[0-9] ]]' "the installed programs give no version"
check '[[ $(registry_value QuietUninstallString) == *Uninstall.exe*/S ]]' "no silent uninstall is registered"
check '[[ -z $(registry_value URLInfoAbout) ]]' "the installer names an address, though none was given"
check '"$wine" "$installed/Tamsel.exe" --version | tr -d "\r" | grep -qx "tamsel [0-9.]*"' \
  "the installed Tamsel.exe does not answer --version"

"$wine" "$installed/Uninstall.exe" /S
# The uninstaller runs on from a copy of itself: wait for every process.
"$wineserver" --wait
check '[[ ! -e $installed ]]' "the program's folder is still there: $(ls -A "$installed" 2>/dev/null)"
check '[[ ! -e $(unix_path "$shortcut") ]]' "the Start-menu entry is still there"
check '! "$wine" reg query "$key" >/dev/null 2>&1' "the installed programs still list Tamsel"
files >"$wine_work/after"
check 'diff "$wine_work/before" "$wine_work/after"' "the uninstaller left files behind"
((failed == 0)) && echo "installed and uninstalled silently, nothing left behind"
exit $failed
