#!/usr/bin/env bash
# Saving with `tablomatic -o` where the target is hostile, as an ordinary user (nobody, through
# runuser) and as root: a read-only file is refused and left as it was, a file owned by another
# user keeps its owner and group, a loop of symbolic links and a folder are refused with a message
# naming them, and reading a folder or a FIFO says what it is. The cases that need another user are
# skipped, with the reason, when the test does not run as root.
#   check_saving.sh PROGRAM SONG
set -uo pipefail
prog="$1"
song="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
chmod 755 "$tmp"
passed=0 failed=0 skipped=0
ok() { passed=$((passed + 1)); }
ko() { echo "FAIL: $*"; failed=$((failed + 1)); }

# expect NAME STATUS PATTERN -- COMMAND...: the status and a message matching PATTERN on stderr.
expect() {
  local name="$1" want="$2" pattern="$3"
  shift 4
  local err status
  err="$("$@" 2>&1 >/dev/null)"
  status=$?
  if [ "$status" -ne "$want" ]; then ko "$name: status $status, expected $want ($err)"; return 1; fi
  if [ -n "$pattern" ] && ! printf '%s' "$err" | grep -q -- "$pattern"; then ko "$name: message '$err'"; return 1; fi
  ok
}

cp "$song" "$tmp/in.tx4"
chmod 644 "$tmp/in.tx4"

# ---- as the user running the test (root on CI)
printf 'old' > "$tmp/ro.tx4"
chmod 444 "$tmp/ro.tx4"
expect "read-only file" 1 "read-only" -- "$prog" -o "$tmp/ro.tx4" "$tmp/in.tx4" &&
  { [ "$(cat "$tmp/ro.tx4")" = old ] && ok || ko "read-only file was changed"; }

ln -s "$tmp/loop.tx4" "$tmp/loop.tx4"
expect "link loop" 1 "leads back" -- "$prog" -o "$tmp/loop.tx4" "$tmp/in.tx4" &&
  { [ -L "$tmp/loop.tx4" ] && ok || ko "the link loop was replaced"; }

mkdir "$tmp/folder.tx4"
expect "folder as output" 1 "not a file" -- "$prog" -o "$tmp/folder.tx4" "$tmp/in.tx4"
expect "folder as input" 1 "not a file" -- "$prog" --dump "$tmp/folder.tx4"
mkfifo "$tmp/fifo.tx4"
expect "FIFO as input" 1 "not a file" -- "$prog" --dump "$tmp/fifo.tx4"
expect "missing input" 1 "cannot be found" -- "$prog" --dump "$tmp/missing.tx4"

# ---- as nobody, in a folder nobody owns
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: the cases as another user need root to switch to nobody"
  skipped=3
elif ! id nobody >/dev/null 2>&1 || ! command -v runuser >/dev/null; then
  echo "SKIP: no user nobody or no runuser on this system"
  skipped=3
else
  asNobody() { runuser -u nobody -- "$@"; }
  mine="$tmp/nobody"
  mkdir "$mine"
  cp "$tmp/in.tx4" "$mine/in.tx4"
  printf 'old' > "$mine/ro.tx4"
  chmod 444 "$mine/ro.tx4"
  ln -s "$mine/loop.tx4" "$mine/loop.tx4"
  cp -r "$(dirname "$prog")/txl" "$mine/txl"
  chown -R nobody: "$mine"
  expect "read-only file as nobody" 1 "read-only" -- asNobody "$prog" --base "$mine" -o "$mine/ro.tx4" "$mine/in.tx4" &&
    { [ "$(cat "$mine/ro.tx4")" = old ] && ok || ko "nobody's read-only file was changed"; }
  expect "link loop as nobody" 1 "leads back" -- asNobody "$prog" --base "$mine" -o "$mine/loop.tx4" "$mine/in.tx4" &&
    { [ -L "$mine/loop.tx4" ] && ok || ko "nobody's link loop was replaced"; }
  # Root saves over nobody's song: the song stays nobody's, with its group and mode.
  printf 'old' > "$mine/theirs.tx4"
  chown nobody:nogroup "$mine/theirs.tx4" 2>/dev/null || chown nobody "$mine/theirs.tx4"
  chmod 600 "$mine/theirs.tx4"
  before="$(stat -c '%U:%G %a' "$mine/theirs.tx4")"
  expect "another user's file" 0 "" -- "$prog" -o "$mine/theirs.tx4" "$tmp/in.tx4" &&
    { [ "$(stat -c '%U:%G %a' "$mine/theirs.tx4")" = "$before" ] && ok || ko "owner $(stat -c '%U:%G %a' "$mine/theirs.tx4"), was $before"; }
  asNobody "$prog" --dump "$mine/theirs.tx4" >/dev/null 2>&1 && ok || ko "nobody cannot read their song after root saved it"
fi
echo "$passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
