#!/usr/bin/env bash
# Start-up time (until the window is mapped) and peak memory of the game against a bare Qt window
# with 121 pictures, run in turn on one Xvfb: bash bench/startup.sh [build/release] [runs] [baseline]
# The baseline, by default that bare window, can be another program, such as the game of a build
# made another way: bash bench/startup.sh build/release 21 build/other/tessaro
set -euo pipefail
build=${1:-build/release}
runs=${2:-10}
game=$build/tessaro
minimal=${3:-$build/bench/window/bench_minimal_window}
probe=$build/bench/window/startup_probe
if [[ -n "${3:-}" ]]; then
    baseline="$minimal"
    target=
else
    baseline="minimal window"
    target=1.2
fi

for program in "$game" "$minimal" "$probe"; do
    [[ -x "$program" ]] || { echo "startup.sh: $program is missing: build $build first" >&2; exit 1; }
done

# The runs take turns on an X server of their own with no window manager (the probe closes the
# windows itself): the shared desktop starts it, runs this script again there and ends it after.
if [[ -z "${TESSARO_STARTUP_DESKTOP:-}" ]]; then
    export TESSARO_STARTUP_DESKTOP=1
    exec python3 "$(dirname "$0")/../tests/support/xdesktop.py" --bare -- bash "$0" "$@"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$scratch
unset ASAN_OPTIONS TESSARO_STARTUP_DESKTOP

# One run: "<ms until mapped> <CPU ms until mapped> <peak KiB>" appended to the program's file.
measure() {
    local name=$1 program=$2 ms cpu kib code
    read -r ms cpu kib code < <("$probe" "$program") || true
    [[ -n "$code" ]] || { echo "startup.sh: $program could not be measured" >&2; exit 1; }
    [[ "$code" == 0 ]] || { echo "startup.sh: $program exited with code $code" >&2; exit 1; }
    echo "$ms $cpu $kib" >>"$scratch/$name"
}

# A first, uncounted run of each warms the file cache; then the two take turns.
"$probe" "$minimal" >/dev/null
"$probe" "$game" >/dev/null
for _ in $(seq "$runs"); do
    measure minimal "$minimal"
    measure tessaro "$game"
done

median() { # column of a file
    cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
row() { # label, column, divisor for the unit
    local minimal tessaro
    minimal=$(median "$scratch/minimal" "$2")
    tessaro=$(median "$scratch/tessaro" "$2")
    awk -v label="$1" -v m="$minimal" -v t="$tessaro" -v d="$3" -v target="$target" 'BEGIN {
        printf "| %s | %.1f | %.1f | %.2f%s |\n", label, m / d, t / d, t / m, (target == "" || t / m <= target) ? "" : " (over " target ")"
    }'
}

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1)
echo "Start-up under Xvfb on $(nproc) x $cpu, load average $(cut -d' ' -f1 /proc/loadavg):"
if [[ -n "$target" ]]; then
    echo "medians of $runs runs each; target: tessaro / minimal at most $target"
else
    echo "medians of $runs runs each"
fi
echo
echo "| | $baseline | tessaro | tessaro / baseline |"
echo "|---|---:|---:|---:|"
row "time until the window is mapped (ms)" 1 1
row "CPU time until then, all threads (ms)" 2 1
row "peak memory (MiB)" 3 1024
