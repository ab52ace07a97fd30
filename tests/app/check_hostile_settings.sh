#!/usr/bin/env bash
# Every number of the screen settings at the smallest and the largest value its type holds: the
# editor opens on a song, paints it and ends on SIGTERM each time. A value that made drawing loop
# would keep the main thread from hearing the signal; one that made it divide by zero would crash.
#   check_hostile_settings.sh PROGRAM SONG
set -uo pipefail
prog="$1"
song="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM=offscreen

# Runs the editor on a base folder, lets it paint, asks it to end; fails when it does not end.
run() {
  local base="$1"
  "$prog" --base "$base" "$song" >"$base/out.log" 2>&1 &
  local pid=$!
  sleep 1.5
  kill -TERM "$pid" 2>/dev/null
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    echo "did not end on SIGTERM"
    return 1
  fi
  wait "$pid"
  local status=$?
  [ "$status" -eq 0 ] || { echo "exit status $status"; cat "$base/out.log"; return 1; }
}

# A first run writes every setting with its default value.
mkdir -p "$tmp/defaults/data"
cp -r "$(dirname "$prog")/txl" "$tmp/defaults/txl"
printf '[Config]\nPatcheLangue=English\nPremMidiSetup=0\nAutoBackup=0\n' > "$tmp/defaults/data/Tabl400.ini"
run "$tmp/defaults" || { echo "the editor did not run with default settings"; exit 1; }
ini="$tmp/defaults/data/Tabl400.ini"
keys="$(awk -F= '/^\[/{s=$0} s=="[ParamEcran]" && $2 ~ /^-?[0-9]+\r?$/ && $1 !~ /Col/ {print $1}' "$ini")"
[ -n "$keys" ] || { echo "no screen settings written"; exit 1; }

passed=0 failed=0
for key in $keys; do
  for value in -2147483648 2147483647; do
    base="$tmp/run"
    rm -rf "$base"
    cp -r "$tmp/defaults" "$base"
    awk -F= -v k="$key" -v v="$value" '/^\[/{s=$0} s=="[ParamEcran]" && $1==k {print k "=" v; next} {print}' \
      "$ini" > "$base/data/Tabl400.ini"
    if out="$(run "$base")"; then
      passed=$((passed + 1))
    else
      echo "$key=$value: $out"
      failed=$((failed + 1))
    fi
  done
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
