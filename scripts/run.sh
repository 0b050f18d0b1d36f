#!/usr/bin/env bash
# Installs what is missing, builds Crayon Box and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCB_BUILD_TESTS=OFF -DCB_BUILD_BENCH=OFF
cmake --build build/release
exec build/release/bin/crayonbox "$@"
