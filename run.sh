#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds what is missing and starts the settings guide.
set -euo pipefail
cd "$(dirname "$0")"
# The guide draws on an X server (on a Wayland desktop, through its X server: DISPLAY is set there too).
if [ -z "${DISPLAY:-}" ]; then
  echo "run.sh: no display to show the guide on (DISPLAY is not set)." >&2
  echo "Start it on a desktop, or on a virtual one:  xvfb-run -a -s '-screen 0 1280x1024x24' ./run.sh" >&2
  exit 1
fi
source tools/setup-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target Settings
exec ./build/app/Settings
