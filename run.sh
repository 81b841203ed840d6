#!/usr/bin/env bash
# Builds the program alone (no tests) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh program
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j"$(nproc)" --target tamsel
exec ./build/tamsel
