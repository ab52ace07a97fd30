#!/usr/bin/env bash
# Without a display the editor says so in one line and exits with status 1, instead of aborting.
set -uo pipefail
err="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1 >/dev/null)"
status=$?
[ "$status" -eq 1 ] || { echo "status $status, expected 1"; exit 1; }
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || { echo "more than one line: $err"; exit 1; }
case "$err" in
  *display*--dump*-o*) echo "1 passed, 0 failed" ;;
  *) echo "unexpected message: $err"; exit 1 ;;
esac
