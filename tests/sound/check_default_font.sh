#!/usr/bin/env bash
# The sound tests pass whatever sound font the system's default-GM.sf2 points to: they are run
# again in a private mount namespace where default-GM.sf2 is an empty file and only TimGM6mb.sf2,
# the font they were written for, is real. Skipped (77) where a mount namespace cannot be made.
set -euo pipefail
fonts=/usr/share/sounds/sf2
[ -f "$fonts/TimGM6mb.sf2" ] || { echo "no TimGM6mb.sf2: skipped"; exit 77; }
unshare -m true 2>/dev/null || { echo "no mount namespace: skipped"; exit 77; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
# shellcheck disable=SC2016
unshare -m bash -c '
  set -e
  fonts="$1"; tmp="$2"; shift 2
  touch "$tmp/TimGM6mb.sf2"
  : > "$tmp/default-GM.sf2"
  mount --bind "$fonts/TimGM6mb.sf2" "$tmp/TimGM6mb.sf2"
  mount --rbind "$tmp" "$fonts"
  for t in "$@"; do "$t" --gtest_brief=1; done
' check "$fonts" "$tmp" "$@"
