#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds Crayon Box and runs
# every test: once in a plain build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, then each fuzz target briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
# The committed assets are what their generators make (all but the sounds).
tools/regenerate.sh --check
jobs=$(nproc)
cmake --preset test
cmake --build --preset test -j "$jobs"
ctest --preset test -j "$jobs"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
scripts/fuzz.sh 20
