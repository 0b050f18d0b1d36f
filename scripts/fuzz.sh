#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given seconds
# (default 60) from its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake --preset fuzz > /dev/null
cmake --build --preset fuzz -j "$(nproc)" --target fuzz_svg fuzz_path fuzz_html fuzz_record fuzz_jpeg fuzz_library
for target in svg path html record jpeg library; do
    work=$(mktemp -d)
    build/fuzz/bin/fuzz_$target -max_total_time="$seconds" -artifact_prefix="$work/" "$work" "tests/fuzz/corpus/$target" 2>&1 | tail -n 1
    rm -rf "$work"
done
echo "fuzz targets ran ${seconds}s each without a crash"
