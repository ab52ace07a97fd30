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
if "$1" -o "$out/bad.png" "$2" --width nonsense 2>/dev/null; then echo "a bad width was accepted"; exit 1; fi
