#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Qt for Windows that the Windows build of the guide needs, from Debian's own sources of the
# versions the Linux build uses (qt6-base 6.4.2, libjpeg-turbo 2.1.5), with Debian's MinGW-w64
# compilers; about 40 minutes on two cores. Writes build-qt-mingw/qt6.4.2-libjpeg2.1.5-mingw64.tar.xz,
# which tests/windows/run.sh (and so ./test.sh) then uses. Needs root for apt-get.
#
#   tools/build-qt-mingw.sh [WORK-DIR]     (default: build-qt-mingw/ in the project)
#
# Qt: Core, Gui, Widgets, PrintSupport, Test and Concurrent as DLLs, with the windows, offscreen and
# minimal platform plugins, the Windows style and the image formats; no OpenGL, network, SQL, D-Bus
# or XML. Two changes to Debian's source are needed: its source leaves out the Wacom tablet header,
# so tablet events are configured off, and with OpenGL off the Windows platform plugin still reaches
# QOpenGLStaticContext under QT_CONFIG(dynamicgl).
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-$project/build-qt-mingw}
archive=$work/qt6.4.2-libjpeg2.1.5-mingw64.tar.xz
mkdir -p "$work"
cd "$work"

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
# The sources: a deb-src entry beside every deb one of Debian's archive.
if ! grep -rqs '^deb-src\|^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    "${sudo_cmd[@]}" sed -i 's/^Types: deb$/Types: deb deb-src/' /etc/apt/sources.list.d/debian.sources
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/deb-src.list >/dev/null
  fi
fi
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends dpkg-dev g++-mingw-w64-x86-64-posix \
  gcc-mingw-w64-x86-64-posix mingw-w64-tools qt6-base-dev-tools cmake ninja-build xz-utils
apt-get source --download-only qt6-base=6.4.2+dfsg-10 libjpeg-turbo=1:2.1.5-2

toolchain=$project/windows/mingw-w64-x86_64.cmake
prefix=$work/qt-mingw
rm -rf "$prefix" qtbase-everywhere-src-6.4.2 libjpeg-turbo-2.1.5 qtb jpegb

tar xf qt6-base_6.4.2+dfsg.orig.tar.xz
source_dir=qtbase-everywhere-src-6.4.2
[ -d "$source_dir" ] || source_dir=$(find . -maxdepth 1 -type d -name 'qtbase*6.4.2*' | head -n 1)
plugin=$source_dir/src/plugins/platforms/windows/qwindowswindow.cpp
grep -q '^#if QT_CONFIG(dynamicgl)$' "$plugin" ||
  { echo "build-qt-mingw: $plugin is not the file this script knows" >&2; exit 1; }
sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' "$plugin"
cmake -G Ninja -S "$source_dir" -B qtb \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_SHARED_LIBS=ON \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DFEATURE_xml=OFF \
  -DFEATURE_testlib=ON -DFEATURE_concurrent=ON -DINPUT_jpeg=qt -DINPUT_png=qt -DINPUT_freetype=qt \
  -DINPUT_harfbuzz=qt -DINPUT_pcre=qt -DFEATURE_system_doubleconversion=OFF -DFEATURE_tabletevent=OFF
cmake --build qtb
cmake --install qtb

tar xf libjpeg-turbo_2.1.5.orig.tar.gz
cmake -G Ninja -S libjpeg-turbo-2.1.5 -B jpegb -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DWITH_SIMD=OFF \
  -DENABLE_STATIC=OFF -DWITH_TURBOJPEG=OFF
cmake --build jpegb
cmake --install jpegb

tar -cJf "$archive" qt-mingw
echo "build-qt-mingw: wrote $archive"
