#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The guide on Windows, from ./test.sh: cross-builds the program, its zip, its installer and the
# offscreen suites with MinGW-w64 against a Qt built for Windows, runs the suites under Wine (CTest's
# emulator), then the program from its zip and its installer from outside on the X server in DISPLAY
# (e2e_program.sh, e2e_terminal.sh, e2e_installer.sh), the program at 200 % and 150 % on an X
# server of its own (e2e_scale.sh), and the jumper card printed from it through CUPS (e2e_print.sh).
# Without a Qt for MinGW it says so in one line and passes.
#   tests/windows/run.sh [--build-only]
#   tests/windows/run.sh --qt-found   (exits with 0 when it finds a Qt for MinGW, and does nothing)
#
# The Qt for MinGW is an archive of the prefix qt-mingw/: QT_MINGW_ARCHIVE, else the one beside the
# project in ../shared/windows/, else the one tools/build-qt-mingw.sh made in build-qt-mingw/.
set -euo pipefail
cd "$(dirname "$0")/../.."
archive=
for candidate in "${QT_MINGW_ARCHIVE:-}" ../shared/windows/qt6.4.2-libjpeg2.1.5-mingw64.tar.xz \
  build-qt-mingw/qt6.4.2-libjpeg2.1.5-mingw64.tar.xz; do
  if [ -n "$candidate" ] && [ -f "$candidate" ]; then archive=$candidate; break; fi
done
if [ "${1:-}" = --qt-found ]; then
  [ -n "$archive" ]
  exit
fi
if [ -z "$archive" ]; then
  [ "${1:-}" = --build-only ] ||
    echo "Windows: skipped for want of a Qt for MinGW (../shared/windows/ has none); tools/build-qt-mingw.sh builds one."
  exit 0
fi
source tools/setup-deps.sh windows

build=build-windows
stamp=$build/qt-mingw.stamp
if [ ! -f "$stamp" ] || [ "$archive" -nt "$stamp" ]; then
  rm -rf "$build/qt-mingw"
  mkdir -p "$build"
  tar -xJf "$archive" -C "$build"
  touch "$stamp"
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/$build/qt-mingw/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/windows/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$build" -j "$(nproc)"
[ "${1:-}" = --build-only ] && exit 0

status=0
# A suite that Wine could not start is started once more (wine-run.sh); each such start is told here.
rm -f "$build/wine-restarts.log"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" || status=1
if [ -s "$build/wine-restarts.log" ]; then
  echo "Windows suites that Wine started twice:"
  cat "$build/wine-restarts.log"
fi
bash tests/windows/e2e_program.sh "$build" || status=1
bash tests/windows/e2e_terminal.sh "$build" || status=1
bash tests/windows/e2e_scale.sh "$build" || status=1
bash tests/windows/e2e_installer.sh "$build" || status=1
bash tests/windows/e2e_print.sh "$build" || status=1
exit $status
