#!/usr/bin/env bash
# Runs `tablomatic -o OUT.png IN` and checks the result is a PNG of the requested width.
set -euo pipefail
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$1" -o "$out/score.png" "$2" --width 700 --multitrack
python3 - "$out/score.png" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
width, height = struct.unpack(">II", data[16:24])
assert width == 700, width
assert height > 100, height
print("1 passed, 0 failed")
PY
# --scale 2 draws the same layout with every pixel twice as fine.
"$1" -o "$out/fine.png" "$2" --width 700 --multitrack --scale 2
python3 - "$out/score.png" "$out/fine.png" <<'PY'
import struct, sys
size = lambda f: struct.unpack(">II", open(f, "rb").read()[16:24])
(w1, h1), (w2, h2) = size(sys.argv[1]), size(sys.argv[2])
assert (w2, h2) == (2 * w1, 2 * h1), ((w1, h1), (w2, h2))
PY
if "$1" -o "$out/bad.png" "$2" --scale 5 2>/dev/null; then echo "a bad scale was accepted"; exit 1; fi
if "$1" -o "$out/bad.png" "$2" --width nonsense 2>/dev/null; then echo "a bad width was accepted"; exit 1; fi
