#!/usr/bin/env bash
# Start-up time (until the window is mapped) and peak memory of the game against a bare Qt window
# with 121 pictures, and of the game in Japanese against the game in English, run in turn on one
# Xvfb: bash bench/startup.sh [build/release] [runs] [baseline]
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
# Japanese stands for the languages that draw another script: its own catalogues and faces.
language_target=1.1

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
# Each run's desktop language is told by LANG alone, English but for the Japanese runs.
unset LANGUAGE LC_ALL LC_MESSAGES
english=en_US.UTF-8 japanese=ja_JP.UTF-8

# One run in a language: "<ms until mapped> <CPU ms until mapped> <peak KiB>" appended to the
# run's file.
measure() {
    local name=$1 locale=$2 program=$3 ms cpu kib code
    read -r ms cpu kib code < <(LANG=$locale "$probe" "$program") || true
    [[ -n "$code" ]] || { echo "startup.sh: $program could not be measured" >&2; exit 1; }
    [[ "$code" == 0 ]] || { echo "startup.sh: $program exited with code $code" >&2; exit 1; }
    echo "$ms $cpu $kib" >>"$scratch/$name"
}

# A first, uncounted run of each warms the file cache; then they take turns.
LANG=$english "$probe" "$minimal" >/dev/null
LANG=$english "$probe" "$game" >/dev/null
LANG=$japanese "$probe" "$game" >/dev/null
for _ in $(seq "$runs"); do
    measure minimal "$english" "$minimal"
    measure tessaro "$english" "$game"
    measure japanese "$japanese" "$game"
done

median() { # column of a file
    cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
row() { # label, column, divisor for the unit, the baseline's runs, the measured runs, target
    local baseline measured
    baseline=$(median "$scratch/$4" "$2")
    measured=$(median "$scratch/$5" "$2")
    awk -v label="$1" -v m="$baseline" -v t="$measured" -v d="$3" -v target="$6" 'BEGIN {
        printf "| %s | %.1f | %.1f | %.2f%s |\n", label, m / d, t / d, t / m, (target == "" || t / m <= target) ? "" : " (over " target ")"
    }'
}
rows() { # the baseline's runs, the measured runs, target
    row "time until the window is mapped (ms)" 1 1 "$@"
    row "CPU time until then, all threads (ms)" 2 1 "$@"
    row "peak memory (MiB)" 3 1024 "$@"
}

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1)
echo "Start-up under Xvfb on $(nproc) x $cpu, load average $(cut -d' ' -f1 /proc/loadavg):"
if [[ -n "$target" ]]; then
    echo "medians of $runs runs each; targets: tessaro / minimal at most $target, Japanese / English at most $language_target"
else
    echo "medians of $runs runs each; target: Japanese / English at most $language_target"
fi
echo
echo "| | $baseline | tessaro | tessaro / baseline |"
echo "|---|---:|---:|---:|"
rows minimal tessaro "$target"
echo
echo "| | tessaro in English | tessaro in Japanese | Japanese / English |"
echo "|---|---:|---:|---:|"
rows tessaro japanese "$language_target"
