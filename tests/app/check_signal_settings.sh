#!/usr/bin/env bash
# A run ended by SIGTERM writes its toolbar positions with the other settings, as closing does.
# Usage: check_signal_settings.sh TABLOMATIC
set -uo pipefail
program="$1"
base="$(mktemp -d)"
pid=""
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -rf "$base"' EXIT
mkdir -p "$base/data"
printf '[Config]\nPatcheLangue=English\n' >"$base/data/Tabl400.ini"
QT_QPA_PLATFORM=offscreen "$program" --base "$base" >/dev/null 2>&1 &
pid=$!
# The window is up once the run has marked itself open in the settings file.
for _ in $(seq 1 600); do
  grep -q '^SoftIsOpen=1' "$base/data/Tabl400.ini" 2>/dev/null && break
  kill -0 "$pid" 2>/dev/null || { echo "the program ended before its window opened"; exit 1; }
  sleep 0.1
done
grep -q '^SoftIsOpen=1' "$base/data/Tabl400.ini" || { echo "the window never opened"; exit 1; }
kill -TERM "$pid"
wait "$pid"
status=$?
pid=""
[ "$status" -eq 0 ] || { echo "status $status after SIGTERM"; exit 1; }
ini="$base/data/Tabl400.ini"
grep -q '^\[ToolBars\]' "$ini" || { echo "no [ToolBars] section after SIGTERM"; exit 1; }
grep -q '^State=.' "$ini" || { echo "no toolbar positions after SIGTERM"; exit 1; }
grep -q '^Effects=1' "$ini" || { echo "no effects toolbar visibility after SIGTERM"; exit 1; }
echo "1 passed, 0 failed"
