#!/usr/bin/env bash
# Renders every song given with `tablomatic -o OUT.wav IN` and checks the sound's length against
# the length python3-mido finds in the MIDI file the program exports from the same song (repeats
# and tempo changes included): within 50 ms.
set -euo pipefail
prog="$1"
shift
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
passed=0
for song in "$@"; do
  "$prog" -o "$tmp/song.wav" "$song"
  "$prog" -o "$tmp/song.mid" "$song"
  /usr/bin/python3 - "$tmp/song.wav" "$tmp/song.mid" <<'PY'
import sys, wave, mido
w = wave.open(sys.argv[1])
assert w.getnchannels() == 2 and w.getsampwidth() == 2
son = w.getnframes() / w.getframerate()
midi = mido.MidiFile(sys.argv[2]).length
assert abs(son - midi) <= 0.05, (son, midi)
PY
  passed=$((passed + 1))
done
echo "$passed passed, 0 failed"
