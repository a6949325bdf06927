#!/usr/bin/env bash
# Runs every benchmark of a release build: bash bench/run.sh build/release
set -euo pipefail
build=${1:-build/release}
for bench in "$build"/bench/bench_*; do
    [[ -x "$bench" ]] || continue
    echo "== $(basename "$bench")"
    "$bench" --benchmark_min_time=0.2
done
