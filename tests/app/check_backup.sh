#!/usr/bin/env bash
# The crash-recovery offer across real runs of the editor, ended by SIGKILL and SIGTERM:
# - a run killed before its first backup leaves nothing to offer, and the next run, ended by
#   SIGTERM, ends normally (the open mark cleared);
# - SIGTERM while the recovery question is shown keeps the open mark and the backup for the next start;
# - a normal end removes the backup, so that a later crash never offers an older song.
#   check_backup.sh PROGRAM SONG
set -uo pipefail
prog="$1"
song="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM=offscreen
passed=0 failed=0
check() { if eval "$2"; then passed=$((passed + 1)); else echo "FAIL: $1"; failed=$((failed + 1)); fi; }

# start BASE: the editor in the background; its pid in $pid.
start() {
  "$prog" --base "$1" >"$1/out.log" 2>&1 &
  pid=$!
  sleep 3
}
# stop SIGNAL: sends it and waits for the end (10 s at most); the exit status in $status.
stop() {
  kill -"$1" "$pid" 2>/dev/null
  for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; fi
  wait "$pid" 2>/dev/null
  status=$?
}
open_mark() { grep -q '^SoftIsOpen=1' "$1/data/Tabl400.ini"; }

base="$tmp/base"
mkdir -p "$base/data" "$base/tmp"
cp -r "$(dirname "$prog")/txl" "$base/txl"
printf '[Config]\nPatcheLangue=English\nPremMidiSetup=0\nAutoBackup=1\n' > "$base/data/Tabl400.ini"

# Killed before any backup: the mark stays, but there is nothing to offer. The kill waits until
# the run has marked itself open.
start "$base"
for _ in $(seq 1 200); do open_mark "$base" && break; sleep 0.1; done
stop KILL
check "SIGKILL leaves the open mark" 'open_mark "$base"'
check "no backup before the tenth edit" '[ ! -e "$base/tmp/backup.tmp" ]'
start "$base"
stop TERM
check "a run with nothing to recover ends on SIGTERM" '[ "$status" -eq 0 ]'
check "and ends normally: no question was pending" '! open_mark "$base"'

# A backup and the open mark: the question is shown, SIGTERM comes before the answer.
cp "$song" "$base/tmp/backup.tmp"
sed -i 's/^SoftIsOpen=0/SoftIsOpen=1/' "$base/data/Tabl400.ini"
start "$base"
stop TERM
check "SIGTERM during the question ends the editor" '[ "$status" -eq 0 ]'
check "the open mark is kept for the next start" 'open_mark "$base"'
check "the backup is kept for the next start" '[ -f "$base/tmp/backup.tmp" ]'

# A backup left behind by an earlier run that then ended normally is removed at the next normal end.
sed -i 's/^SoftIsOpen=1/SoftIsOpen=0/' "$base/data/Tabl400.ini"
start "$base"
stop TERM
check "a normal end removes the backup" '[ ! -e "$base/tmp/backup.tmp" ]'
check "and clears the open mark" '! open_mark "$base"'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
