#!/usr/bin/env bash
# Builds a static Qt for 64-bit Windows from Debian's own qtbase source, once
# per machine, and prints the folder it lies in. The folder's name carries the
# Qt version and a digest of the options, so a change of either builds anew.
# The build runs in a temporary folder and is moved into place only when it is
# complete: an interrupted or failed build never leaves a half cache.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache_root=${TAMSEL_WINDOWS_CACHE:-/var/cache/tamsel-windows}
qt_version=6.4.2

# Only the modules Tamsel uses; Qt's own copies of the image and font
# libraries, so that the program needs nothing but Windows' own DLLs.
options=(
  -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF
  -DFEATURE_harfbuzz=ON -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_png=ON -DFEATURE_system_png=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  -DFEATURE_pcre2=ON -DFEATURE_system_pcre2=OFF
  -DFEATURE_accessibility=ON -DFEATURE_testlib=ON
)
key=$(printf '%s\n' "$qt_version" "${options[@]}" "$(cat "$here/mingw-toolchain.cmake")" | sha256sum | cut -c1-12)
prefix=$cache_root/qt-$qt_version-mingw-static-$key

if [[ -f $prefix/.complete ]]; then
  echo "$prefix"
  exit 0
fi
if [[ ${1:-} == --check ]]; then
  exit 1
fi

"$here/deps.sh" qt
mkdir -p "$cache_root"
work=$(mktemp -d "$cache_root/.build-XXXXXX")
log=$cache_root/qt-build.log
trap 'rm -rf "$work"' EXIT
echo "Building Qt $qt_version for Windows once (about an hour); log: $log" >&2
{
  cd "$work"
  apt-get source --download-only qt6-base >/dev/null
  dpkg-source -x --no-check qt6-base_*.dsc src >/dev/null
  cmake -G Ninja -S src -B build \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}"
  cmake --build build --parallel "$(nproc)"
  DESTDIR="$work/stage" cmake --install build
} >"$log" 2>&1 || {
  echo "The Qt for Windows build failed; see $log" >&2
  exit 1
}
touch "$work/stage$prefix/.complete"
rm -rf "$prefix"
mv "$work/stage$prefix" "$prefix"
echo "$prefix"
