#!/usr/bin/env bash
# Exports every song given to a MIDI file with `tablomatic -o OUT.mid IN` and reads it back with
# two independent readers: python3-mido and midicsv. Each file must be format 1 with the
# conductor track plus one track per song track, and every note on must meet its note off.
set -euo pipefail
prog="$1"
shift
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
passed=0
for song in "$@"; do
  out="$tmp/$(basename "$song" .tx4).mid"
  "$prog" -o "$out" "$song"
  pistes="$("$prog" --dump "$song" | /usr/bin/python3 -c 'import json, sys; print(len(json.load(sys.stdin)["Pistes"]))')"
  /usr/bin/python3 - "$out" "$pistes" <<'PY'
import sys, mido
path, pistes = sys.argv[1], int(sys.argv[2])
f = mido.MidiFile(path)
assert f.type == 1, f.type
assert f.ticks_per_beat == 480, f.ticks_per_beat
assert len(f.tracks) == pistes + 1, (len(f.tracks), pistes)
assert any(m.type == "set_tempo" for m in f.tracks[0])
assert any(m.type == "time_signature" for m in f.tracks[0])
notes = 0
for i, track in enumerate(f.tracks[1:], 1):
    held = {}
    for m in track:
        if m.type == "note_on" and m.velocity > 0:
            held[(m.channel, m.note)] = held.get((m.channel, m.note), 0) + 1
            notes += 1
        elif m.type in ("note_off", "note_on"):
            # A note re-struck by a trill or tremolo picking gets its own note off at its end on
            # top of the last one the effect sends: a surplus note off, which silences nothing.
            key = (m.channel, m.note)
            held[key] = max(held.get(key, 0) - 1, 0)
    left = {k: v for k, v in held.items() if v}
    assert not left, f"track {i}: notes never released {left}"
assert notes > 0
PY
  csv="$(midicsv "$out")"
  header="$(printf '%s\n' "$csv" | grep -m1 ', Header, ')"
  [ "$(echo "$header" | cut -d, -f4 | tr -d ' ')" = 1 ] || { echo "midicsv: not format 1: $header"; exit 1; }
  [ "$(echo "$header" | cut -d, -f5 | tr -d ' ')" = "$((pistes + 1))" ] || { echo "midicsv: track count: $header"; exit 1; }
  ons="$(printf '%s\n' "$csv" | awk -F', ' '$3 == "Note_on_c" && $6 > 0' | wc -l)"
  offs="$(printf '%s\n' "$csv" | awk -F', ' '$3 == "Note_off_c" || ($3 == "Note_on_c" && $6 == 0)' | wc -l)"
  # Every note on is released; a re-struck note may get one note off more (see above).
  [ "$ons" -le "$offs" ] || { echo "midicsv: $ons note ons, $offs note offs"; exit 1; }
  passed=$((passed + 1))
done
echo "$passed passed, 0 failed"
