#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The guide as a user installs it: builds the Debian package from the build tree, validates its
# desktop file and metainfo, runs lintian on it, unpacks it into a temporary root and checks what is
# there; then the unpacked executable: --help, --version, a wrong option and no display (output and
# exit codes), and on the X server in DISPLAY (with a window manager) the "Setup" window with the
# application's window class and its icon, the help window with the icon too. Last, cmake --install
# into a temporary prefix gives the same tree, and the program runs from there.
#
#   tests/package/check.sh BUILD-DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib_e2e.sh"
build=$(cd "${1:?usage: check.sh BUILD-DIR}" && pwd)
[ -n "${DISPLAY:-}" ] || fail "needs an X server with a window manager in DISPLAY"
passed=0
ok() { echo "ok: $*"; passed=$((passed + 1)); }

cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
id=$(grep -m1 -o 'applicationId\[\] = "[^"]*"' "$build/app/generated/app/identity.h" | cut -d'"' -f2)
exe=$(grep -m1 -o 'executable\[\] = "[^"]*"' "$build/app/generated/app/identity.h" | cut -d'"' -f2)
version=$(cache CMAKE_PROJECT_VERSION)
[ -n "$id" ] && [ -n "$exe" ] && [ -n "$version" ] || fail "no application id, executable name or version in $build"

work=$(mktemp -d)
cleanup() {
  [ -n "${settings_pid:-}" ] && kill "$settings_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The package.
cmake --build "$build" --target installed-settings desktop-files >"$work/build.log" 2>&1 ||
  { cat "$work/build.log" >&2; fail "building the installed files failed"; }
(cd "$build" && cpack -G DEB -B "$work/package") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
deb=$(ls "$work"/package/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "cpack made no .deb"
[ "$(dpkg-deb -f "$deb" Package)" = "$exe" ] || fail "package name $(dpkg-deb -f "$deb" Package), not $exe"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version), not $version"
for field in Section Maintainer Description Depends; do
  [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the package has no $field"
done
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the dependencies do not come from the binary: $(dpkg-deb -f "$deb" Depends)"
ok "$(basename "$deb"): name, version, section, maintainer, description, dependencies"

# lintian exits 0 when it finds no error, 1 when it does, 2 and up when it could not check; a missing
# or crashing lintian must not read as a clean package.
command -v lintian >/dev/null || fail "lintian is not installed"
lintian --no-cfg "$deb" >"$work/lintian.log" 2>&1
rc=$?
if [ "$rc" -ne 0 ] || grep -q '^E: ' "$work/lintian.log"; then
  cat "$work/lintian.log" >&2
  if grep -q '^E: ' "$work/lintian.log"; then fail "lintian reports errors"; fi
  fail "lintian failed with exit code $rc"
fi
grep '^[WI]: ' "$work/lintian.log" || true
ok "lintian: no errors"

root=$work/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x failed"
bin=$root/usr/bin/$exe
desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
[ -x "$bin" ] || fail "no executable usr/bin/$exe"
[ ! -e "$root/usr/bin/Settings" ] || fail "usr/bin/Settings is installed"
[ -f "$desktop" ] || fail "no desktop file $id.desktop"
[ -f "$metainfo" ] || fail "no metainfo $id.metainfo.xml"
[ -f "$root/usr/share/doc/$exe/copyright" ] || fail "no copyright file"
grep -q 'Permission is hereby granted' "$root/usr/share/doc/$exe/copyright" || fail "the copyright file lacks the licence"
for size in 16 24 32 48 64 128 256; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${size}x${size}" ] || fail "no ${size}x${size} icon"
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" 2>/dev/null || fail "no scalable icon"
man=$root/usr/share/man/man1/$exe.1.gz
zcat "$man" 2>/dev/null | grep -q "^\.TH \"\?${exe^^}\"\? \"\?1\"\?" || fail "no man page in section 1 for $exe"
zcat "$man" | grep -q -F '\-\-version' || fail "the man page does not list the options"
ok "unpacked: executable, launcher, metainfo, icons at every size and scalable, man page, licence"

desktop-file-validate "$desktop" >"$work/dfv.log" 2>&1
[ ! -s "$work/dfv.log" ] || { cat "$work/dfv.log" >&2; fail "desktop-file-validate reports problems"; }
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = "$exe" ] || fail "the launcher runs $(entry Exec)"
[ "$(entry Icon)" = "$id" ] || fail "the launcher's icon is $(entry Icon)"
for key in Name GenericName Comment Categories Keywords StartupWMClass; do
  [ -n "$(entry "$key")" ] || fail "the launcher has no $key"
done
ok "desktop-file-validate: no error or warning; Exec and Icon name what the package holds"

appstreamcli validate --no-net "$metainfo" >"$work/as.log" 2>&1 || { cat "$work/as.log" >&2; fail "appstreamcli validate fails"; }
if grep -q -E '^[EW]: ' "$work/as.log"; then cat "$work/as.log" >&2; fail "appstreamcli validate reports errors or warnings"; fi
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo does not launch $id.desktop"
ok "appstreamcli validate --no-net: no error or warning; release $version, launchable"

# The command line, without a display for everything but the window.
run() { # run OUT ERR ARGS...: runs the unpacked executable without a display; sets rc
  local out=$1 err=$2
  shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$bin" "$@" >"$out" 2>"$err"
  rc=$?
}
run "$work/out" "$work/err" --help
[ "$rc" -eq 0 ] || fail "--help exits with $rc"
[ "$(head -n 1 "$work/out")" = "Usage: $exe [options]" ] || fail "--help prints: $(head -n 1 "$work/out")"
grep -q -- '--version' "$work/out" || fail "--help does not list --version"
[ ! -s "$work/err" ] || fail "--help writes to standard error: $(cat "$work/err")"
ok "--help prints the usage and exits 0 without a display"
# The catalogues travel inside the executable: the unpacked program speaks German.
LANG=de_DE.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= run "$work/out" "$work/err" --help
[ "$(head -n 1 "$work/out")" = "Aufruf: $exe [Optionen]" ] || fail "--help in German prints: $(head -n 1 "$work/out")"
ok "with LANG=de_DE.UTF-8, --help is German"

run "$work/out" "$work/err" --version
[ "$rc" -eq 0 ] || fail "--version exits with $rc"
[ "$(cat "$work/out")" = "$exe $version" ] || fail "--version prints: $(cat "$work/out")"
[ ! -s "$work/err" ] || fail "--version writes to standard error: $(cat "$work/err")"
ok "--version prints '$exe $version' and exits 0 without a display"

for wrong in --frobnicate stray-argument; do
  # With a display: the error must come before any window.
  before=$(count_windows '^Setup$')
  DISPLAY=$DISPLAY timeout 20 "$bin" "$wrong" >"$work/out" 2>"$work/err"
  rc=$?
  [ "$rc" -eq 2 ] || fail "$wrong exits with $rc, not 2"
  [ "$(count_windows '^Setup$')" -eq "$before" ] || fail "$wrong leaves a window open"
  head -n 1 "$work/err" | grep -q "^$exe: .*'${wrong#--}'" || fail "$wrong gives: $(head -n 1 "$work/err")"
  # One line that points at --help, not the whole help.
  [ "$(sed -n 2p "$work/err")" = "Try '$exe --help' for more information." ] && [ "$(wc -l <"$work/err")" -eq 2 ] \
    || fail "$wrong is not followed by the one line that points at --help: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$wrong writes to standard output"
  ok "$wrong: '$(head -n 1 "$work/err")' and the pointer at --help, exit code $rc, no window"
done

run "$work/out" "$work/err"
[ "$rc" -eq 1 ] || fail "without a display the program exits with $rc"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "without a display the program says: $(cat "$work/err")"
grep -q 'DISPLAY' "$work/err" && grep -q 'WAYLAND_DISPLAY' "$work/err" || fail "the line names neither variable: $(cat "$work/err")"
ok "no display: '$(cat "$work/err")', exit code 1"

dead=99
while [ -e "/tmp/.X${dead}-lock" ] || [ -e "/tmp/.X11-unix/X${dead}" ]; do dead=$((dead + 1)); done
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$dead" timeout 20 "$bin" >"$work/out" 2>"$work/err"
rc=$?
[ "$rc" -eq 1 ] || fail "with no X server at :$dead the program exits with $rc: $(cat "$work/err")"
tail -n 1 "$work/err" | grep -q "DISPLAY=:$dead" || fail "with no X server at :$dead: $(cat "$work/err")"
ok "no X server at DISPLAY=:$dead: '$(tail -n 1 "$work/err")', exit code 1, no abort"

# The window on the X server.
QT_QPA_PLATFORM=xcb start_settings "$bin"
main=$(find_window '^Setup$')
class=$(xprop -id "$main" WM_CLASS | sed 's/^WM_CLASS(STRING) = //')
[ "$class" = "\"$exe\", \"$id\"" ] || fail "the window class is $class"
[ "$(entry StartupWMClass)" = "$id" ] || fail "the launcher's StartupWMClass $(entry StartupWMClass) is not the window's class $id"
icons() { xprop -id "$1" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' '; }
sizes=$(icons "$main")
for size in 16 32 48 128; do
  [[ $sizes == *"Icon ($size x $size)"* ]] || fail "the main window's _NET_WM_ICON lacks ${size}x${size}: $sizes"
done
ok "the unpacked program shows 'Setup' with WM_CLASS $class and _NET_WM_ICON: $sizes"
help=$(find_window '^Instructions for Settings utility$' 10)
[ -n "$(icons "$help")" ] || fail "the help window has no icon"
ok "the help window carries the icon as well"
close_main_window "$main"

# cmake --install into a prefix of its own: the same files as the package, and it runs from there.
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "cmake --install failed"; }
diff <(cd "$root/usr" && find . -type f | sort) <(cd "$prefix" && find . -type f | sort) >"$work/diff.log" ||
  { cat "$work/diff.log" >&2; fail "cmake --install and the package install different files"; }
[ "$(env -u DISPLAY "$prefix/bin/$exe" --version)" = "$exe $version" ] || fail "the program installed in $prefix does not run"
ok "cmake --install --prefix gives the package's files, and the program runs from there"
echo "$passed passed, 0 failed"
