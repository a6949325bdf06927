#!/usr/bin/env bash
# Installs what building, running and testing the game needs. On Debian and its kin the
# packages come through apt-get (as root, or with sudo); elsewhere the list is printed.
# `install-deps.sh package` also installs what checks a built Debian package (make package);
# `install-deps.sh windows` what builds the Windows game and tests it under Wine (make windows,
# make test-windows): the MinGW-w64 compilers, NSIS for the installer, Wine, the fonts Wine lends
# the game, and pefile, which reads the executable's version record as Windows does.
set -euo pipefail

packages=(
    build-essential cmake
    qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    qt6-wayland
    libbenchmark-dev
    fonts-dejavu-core fonts-noto-cjk
    libxcb1-dev
    xvfb openbox xdotool x11-utils imagemagick
    orca at-spi2-core dbus-daemon python3-gi gir1.2-atspi-2.0
    dpkg-dev file appstream desktop-file-utils
)
if [[ "${1:-}" == package ]]; then
    packages+=(lintian devscripts)
fi
if [[ "${1:-}" == windows ]]; then
    packages+=(
        g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
        ninja-build xz-utils nsis zip unzip
        wine wine64 fonts-wine fonts-liberation python3-pefile
    )
fi

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
    echo "Not a Debian system: install these (or your system's equivalents) by hand:"
    printf '  %s\n' "${packages[@]}"
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "Missing packages and no sudo: run as root: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    sudo=(sudo)
fi

# While another package manager runs (a software centre, unattended upgrades, a second install),
# apt-get waits for it as apt does, up to APT_LOCK_WAIT seconds, instead of failing at once.
# apt-get waits through its lock timeout; an older apt-get that does not wait for the package
# lists' lock fails, and is tried again.
lock_wait=${APT_LOCK_WAIT:-600}
apt_get() {
    local deadline=$((SECONDS + lock_wait)) errors status
    errors=$(mktemp)
    while true; do
        status=0
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get -o DPkg::Lock::Timeout="$lock_wait" "$@" 2>"$errors" || status=$?
        if [[ $status -eq 0 ]] || ! grep -q "Could not get lock" "$errors" || ((SECONDS >= deadline)); then
            cat "$errors" >&2
            rm -f "$errors"
            return "$status"
        fi
        echo "Waiting for another package manager to finish..." >&2
        sleep 5
    done
}

echo "Installing: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
