#!/usr/bin/env bash
# Builds the Debian package into a temporary folder and checks it as Debian
# and the desktops would, without installing it: lintian finds no error or
# warning that is not overridden with its reason (and no override that is not
# needed), appstreamcli and desktop-file-validate accept the software-centre
# and desktop entries, the package holds every file it should, its
# dependencies were computed, and the program is stripped and hardened. The
# project's address is named where it was given, and no address at all where
# it was not.
# Usage: package_lint.sh BUILD_FOLDER APP_ID [REPOSITORY_URL]
set -euo pipefail
build=$1 id=$2 url=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/tamsel_*.deb)
echo "built $(basename "$deb")"

echo "--- lintian"
status=0
# lintian leaves a cache file of its own (mldbm-elf-*) in the temporary
# folder; it goes with this test's folder.
TMPDIR=$work lintian --fail-on error,warning --display-info "$deb" >"$work/lintian" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian" || true
((status == 0)) || fail "lintian exited with status $status"
grep -E '^[EW]: ' "$work/lintian" && fail "lintian reports errors or warnings that are not overridden"
grep -E '(unused|mismatched)-override' "$work/lintian" && fail "an override in packaging/lintian-overrides is not needed any more"

dpkg-deb -x "$deb" "$work/root"
root=$work/root
echo "--- appstreamcli"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli rejects the metainfo"
echo "--- desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate rejects the desktop entry"

echo "--- files"
expected=(
  usr/bin/tamsel
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
  usr/share/man/man1/tamsel.1.gz
  usr/share/doc/tamsel/copyright
  usr/share/doc/tamsel/changelog.Debian.gz
  usr/share/lintian/overrides/tamsel
)
for size in 16 24 32 48 64 128 256; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for file in "${expected[@]}"; do
  [[ -f $root/$file ]] || fail "the package lacks /$file"
done
for size in 16 24 32 48 64 128 256; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  [[ -f $png ]] && ! file "$png" | grep -q "PNG image data, $size x $size," && fail "$png is not $size x $size"
done

echo "--- names and fields"
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "the desktop entry does not name the icon $id"
grep -q "<id>$id</id>" "$root/usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/usr/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not launch $id.desktop"
grep -q '^License: GPL-3+' "$root/usr/share/doc/tamsel/copyright" || fail "the copyright file does not give the GPL"
grep -q '^License: OFL-1.1' "$root/usr/share/doc/tamsel/copyright" || fail "the copyright file does not give the fonts' licence"
version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(zcat "$root/usr/share/doc/tamsel/changelog.Debian.gz" | sed -n '1s/^tamsel (\([^)]*\)).*/\1/p')
[[ $changelog_version == "$version" ]] || fail "the changelog's last entry is $changelog_version, the package $version"
zcat "$root/usr/share/man/man1/tamsel.1.gz" | grep -q "Tamsel ${version%-*}" || fail "the manual page is not of version ${version%-*}"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Computed by dpkg-shlibdeps, with versions, and what no library link shows.
for dependency in 'libc6 (>=' 'libstdc++6 (>=' 'libgcc-s1' 'libqt6widgets6 (>=' 'libxcb1' \
  qt6-qpa-plugins qt6-translations-l10n; do
  [[ $depends == *"$dependency"* ]] || fail "Depends lacks $dependency"
done
# The faces are built into the program.
[[ $depends != *fonts-liberation* ]] || fail "Depends names a font package, though the faces are built in"
[[ $(dpkg-deb -f "$deb" Description | wc -l) -gt 5 ]] || fail "the package has no extended description"
if [[ -n $url ]]; then
  [[ $(dpkg-deb -f "$deb" Homepage) == "$url"* ]] || fail "the package's Homepage is not at $url"
  grep -q "<url type=\"homepage\">$url" "$root/usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo has no homepage at $url"
  grep -q "^Source: $url" "$root/usr/share/doc/tamsel/copyright" || fail "the copyright file gives no Source at $url"
else
  # No address: no Homepage, no links in the entries, no Source; the
  # copyright file's only addresses are its format's and the licences'.
  [[ -z $(dpkg-deb -f "$deb" Homepage) ]] || fail "the package has a Homepage, though no address was given"
  grep -n '://' "$root/usr/share/metainfo/$id.metainfo.xml" "$root/usr/share/applications/$id.desktop" &&
    fail "the software-centre or desktop entry names an address, though none was given"
  # Its COPYRIGHT section names where the licence is; nothing before it.
  zcat "$root/usr/share/man/man1/tamsel.1.gz" | sed '/^\.SH COPYRIGHT/,$d' | grep -n '^\.UR' &&
    fail "the manual page names an address, though none was given"
  grep -nE '^(Source|Upstream-Contact):' "$root/usr/share/doc/tamsel/copyright" &&
    fail "the copyright file names an address, though none was given"
fi

echo "--- the program"
program=$root/usr/bin/tamsel
sections=$(readelf -SW "$program") dynamic=$(readelf -d "$program") segments=$(readelf -lW "$program")
symbols=$(readelf --dyn-syms -W "$program")
grep -qE '\.(symtab|debug_info|comment) ' <<<"$sections" && fail "the program is not stripped"
grep -q 'BIND_NOW' <<<"$dynamic" || fail "the program is not linked with -z now"
grep -q 'GNU_RELRO' <<<"$segments" || fail "the program has no read-only relocations"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "the program has no stack protector"
grep -qE '__[a-z]+_chk@' <<<"$symbols" || fail "the program calls no checked libc functions (_FORTIFY_SOURCE)"
exit $failed
