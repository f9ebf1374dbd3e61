#!/usr/bin/env bash
# Runs the screen reader test against the real window: its own X display, a session bus with the
# accessibility bus and its registry, the application with assistive technology on, and the
# reader's side in Debian's Python with pyatspi.
# Usage: run.sh VITANOR_EXECUTABLE
set -euo pipefail
app=$1
here=$(cd "$(dirname "$0")" && pwd)
# Xvfb picks a free display number and writes it once it is ready, so that runs side by side
# (another build's tests, a developer's session) never meet on one display.
number=$(mktemp)
Xvfb -displayfd 3 -screen 0 600x1000x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -f "$number"' EXIT
for _ in $(seq 100); do
  [ -s "$number" ] && break
  sleep 0.1
done
display=:$(head -n 1 "$number")
export DISPLAY=$display QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8
# Under AddressSanitizer: libxkbcommon-x11, reading the X keyboard map as Qt connects, copies with
# strndup names that carry no NUL and end where the X reply ends; the strict string checks also
# count a NUL past them, which strndup never reads, and stop the program there.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:strict_string_checks=0"
store=$(mktemp -d)
export VITANOR_APP=$app VITANOR_STORE=$store/settings
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  status=0
  /usr/bin/python3 "$0/screen_reader_test.py" || status=$?
  kill "$launcher" 2>/dev/null || true
  exit "$status"' "$here" 2>&1 | grep -v -e "Failed to set fd limit" -e "XDG_RUNTIME_DIR" -e "SpiRegistry daemon" -e "Activating service" -e "Successfully activated"
status=${PIPESTATUS[0]}
rm -rf "$store"
exit "$status"
