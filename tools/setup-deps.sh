#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building, running and testing the guide need, when missing.
# Sourced by run.sh and test.sh; needs root (or sudo) only when something is missing. With the
# argument "windows" (tests/windows/run.sh), the packages of the Windows build are added; with
# "bench" (bench/run.sh), the image viewer that start-up is compared with.
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libjpeg62-turbo-dev liblcms2-dev
  libfontconfig-dev        # the font configuration read ahead at start-up
  libxcb1-dev libxau-dev   # the X server asked directly (frames, buttons, Xft.dpi) and its authority file
  xvfb xauth openbox xdotool x11-utils imagemagick fonts-dejavu-core
  qt6-l10n-tools     # lrelease: the catalogues of translations/, compiled at build time
  qt6-translations-l10n # Qt's own texts (dialogs, key names) in the guide's languages
  fonts-noto-cjk        # Japanese and Chinese faces, which fontconfig falls back to
  help2man           # the man page, made from --help at build time
  dpkg-dev           # dpkg-shlibdeps: the Debian package's dependencies
  lintian            # checks the Debian package (tests/package/check.sh)
  desktop-file-utils # desktop-file-validate (tests/package/check.sh)
  appstream          # appstreamcli validate (tests/package/check.sh)
  clang libclang-rt-14-dev # the fuzz targets: clang's libFuzzer with its sanitizer runtimes
  libxtst-dev              # the monkey test sends real input through the X server (XTest)
  libxdamage-dev           # the start-up benchmark from outside waits for the screen to change (XDamage)
  strace                   # the check that the program writes no files
  # the screen reader's view of the program: a private D-Bus session with the AT-SPI bus, read from Python
  dbus at-spi2-core python3-pyatspi
  # the guide in GNOME's and KDE's Wayland sessions, one or two monitors (tests/lib_desktop.sh), with
  # Qt's Wayland plugin
  mutter kwin-wayland xwayland qt6-wayland python3
  orca # the screen reader itself, which says what it would speak into its debug file (e2e_orca.sh)
  # the jumper card printed through a real, private CUPS scheduler with a queue that writes to a file
  # (cupsd, lpadmin; tests/e2e_jumpercard.sh), and its PDFs read back (pdftotext, pdfinfo, pdfimages,
  # pdftoppm); libcups is what Qt's print support talks to
  cups cups-client poppler-utils
)
if [ "${1:-}" = windows ]; then
  # the Windows program: cross-built with MinGW-w64 against a Qt for Windows, its installer made with
  # NSIS, the suites and the program run under Wine with Wine's own fonts; qt6-base-dev-tools gives
  # the host's moc, rcc and uic that the Qt for Windows builds with
  packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools nsis
    wine wine64 fonts-wine qt6-base-dev-tools xz-utils
    gcc-mingw-w64-i686-posix # a 32-bit stand-in of the driver library, which the 64-bit program refuses
    fonts-wqy-microhei)      # the CJK face that Wine's prefix maps Windows' Japanese and Chinese faces to
  # printing from the Windows program (tests/windows/e2e_print.sh): Wine lists the printers and sends
  # the jobs through the 64-bit libcups, and its jobs are PostScript, read back through Ghostscript
  packages+=(libcups2 ghostscript)
fi
if [ "${1:-}" = bench ]; then
  packages+=(feh) # ImageMagick's display is there already (imagemagick)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing Debian packages: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  # dpkg unpacks without a flush to disk after every file (--force-unsafe-io); a crash of the machine
  # in the middle may leave the files of the packages being unpacked empty, which reinstalling them
  # (apt-get install --reinstall) mends
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends -o Dpkg::Options::=--force-unsafe-io "${missing[@]}"
fi
