#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds Crayon Box and runs
# every test: once in a plain build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer with a batch of random play, then each fuzz
# target briefly.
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
# Random play on the sanitizer build. The seeds are fixed so that a red run
# means the change broke something; CB_SOAK_SEED explores others.
python3 tests/soak/monkey.py --app build/asan/bin/crayonbox --work build/asan/soak \
    --first-seed "${CB_SOAK_SEED:-20261230}" --seeds 16 --events 1000 --jobs "$jobs"
scripts/fuzz.sh 20
