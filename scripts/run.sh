#!/usr/bin/env bash
# Installs what is missing, builds Crayon Box and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release
cmake --build --preset release
exec build/release/bin/crayonbox "$@"
