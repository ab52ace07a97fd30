#!/usr/bin/env bash
# Runs `tablomatic --dump` on a song and checks its output with an independent JSON parser.
set -euo pipefail
"$1" --dump "$2" | python3 -c '
import json, sys
song = json.load(sys.stdin)
top = ["Version", "Informations", "Tempo", "Tonalite", "OctetReserve", "Canaux", "Mesures", "Pistes", "Cellules", "Diagrammes"]
assert list(song) == top, list(song)
assert len(song["Canaux"]) == 4 and all(len(p) == 16 for p in song["Canaux"])
assert len(song["Cellules"]) == len(song["Mesures"])
assert all(len(row) == len(song["Pistes"]) for row in song["Cellules"])
for row in song["Cellules"]:
    for cell in row:
        for beat in cell["Accords"]:
            assert beat["Diagramme"] is None or len(beat["Diagramme"]) == 212
print("1 passed, 0 failed")
'
