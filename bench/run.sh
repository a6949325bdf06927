#!/usr/bin/env bash
# Runs every benchmark of a release build: bash bench/run.sh build/release
set -euo pipefail
build=${1:-build/release}
for bench in "$build"/bench/bench_*; do
    [[ -f "$bench" && -x "$bench" ]] || continue # not the bench_*_autogen folders
    echo "== $(basename "$bench")"
    "$bench" --benchmark_min_time=0.2
done
echo "== start-up against a minimal Qt window"
bash "$(dirname "$0")/startup.sh" "$build"
