#!/usr/bin/env bash
# Installs what building, running and testing the game needs. On Debian and its kin the
# packages come through apt-get (as root, or with sudo); elsewhere the list is printed.
# `install-deps.sh package` also installs what checks a built Debian package (make package).
set -euo pipefail

packages=(
    build-essential cmake
    qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev
    libbenchmark-dev
    fonts-dejavu-core
    libxcb1-dev
    xvfb openbox xdotool x11-utils imagemagick
    orca at-spi2-core dbus-daemon python3-gi gir1.2-atspi-2.0
    dpkg-dev file appstream desktop-file-utils
)
if [[ "${1:-}" == package ]]; then
    packages+=(lintian)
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
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
