#!/usr/bin/env bash
# Builds Qt for Windows once, static, from Debian's own qtbase source, into a cache folder that
# every later Windows build of the game reuses.
#
#   build-qt.sh PREFIX
#
# PREFIX is where Qt is installed; it holds a stamp naming the source it came from, and nothing
# is built while the stamp matches. The Qt for Windows must be the version of the build
# machine's Qt tools (moc, rcc, uic), which the cross build runs.
set -euo pipefail

prefix=$1
here=$(cd "$(dirname "$0")" && pwd)
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
stamp="qtbase $host_version, static, MinGW-w64 $(x86_64-w64-mingw32-g++-posix -dumpversion)"
if [[ -f "$prefix/tessaro-qt.stamp" && "$(cat "$prefix/tessaro-qt.stamp")" == "$stamp" ]]; then
    exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-qt.XXXXXX")
trap 'rm -rf "$work"' EXIT
echo "Building Qt for Windows ($stamp) into $prefix; the first build takes a while."

# The source of the very package the build machine's Qt tools come from, fetched with a private
# apt configuration that lists the system's own Debian mirrors as source entries, so the system's
# sources stay as they are.
mkdir -p "$work/apt/parts" "$work/apt/lists/partial" "$work/apt/cache" "$work/src"
for list in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$list" ]] && sed -E 's/^Types:.*/Types: deb-src/' "$list" >"$work/apt/parts/$(basename "$list")"
done
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f "$list" ]] && sed -nE 's/^deb(\s)/deb-src\1/p' "$list" >"$work/apt/parts/$(basename "$list")"
done
apt_private=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/apt/parts"
    -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache" -o Debug::NoLocking=1)
apt-get "${apt_private[@]}" update -qq
(cd "$work/src" && apt-get "${apt_private[@]}" source --download-only -qq "qt6-base=$host_version")
tar -xf "$work"/src/qt6-base_*.orig.tar.* -C "$work/src"
source_dir=$(echo "$work"/src/qtbase-everywhere-src-*)

# Debian's source leaves out the tablet header (3rdparty/wintab), so Qt is built without tablet
# events; a mouse and a touch screen work as before.
cmake -S "$source_dir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/toolchain-mingw.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_opengl=ON -DFEATURE_tabletevent=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_doubleconversion=OFF \
    -DQT_GENERATE_SBOM=OFF
cmake --build "$work/build" --parallel "$jobs"
rm -rf "$prefix"
cmake --install "$work/build"
echo "$stamp" >"$prefix/tessaro-qt.stamp"
