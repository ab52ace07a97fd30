#!/usr/bin/env bash
# The menu entry is valid for the desktop's own checker, opens the song type the program declares
# and names an icon the program ships.
# Usage: check_desktop_entry.sh DESKTOP_FOLDER
set -euo pipefail
dir="$1"
entry="$dir/tablomatic.desktop"
desktop-file-validate "$entry"
value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(value Exec)" = "tablomatic %f" ] || { echo "Exec: $(value Exec)"; exit 1; }
[ "$(value Icon)" = "tablomatic" ] || { echo "Icon: $(value Icon)"; exit 1; }
[ -f "$dir/icons/hicolor/scalable/apps/tablomatic.svg" ] || { echo "no scalable icon named tablomatic"; exit 1; }
IFS=';' read -ra types <<<"$(value MimeType)"
[ "${#types[@]}" -gt 0 ] || { echo "no MimeType"; exit 1; }
# Our own types are declared by our file; the others (a MIDI file) belong to the system's database.
system_types=/usr/share/mime/packages/freedesktop.org.xml
for t in "${types[@]}"; do
  if grep -q "<mime-type type=\"$t\">" "$dir/tablomatic.xml"; then continue; fi
  if [[ "$t" != application/x-tablomatic* && ( ! -f "$system_types" || $(grep -c "<mime-type type=\"$t\">" "$system_types") -gt 0 ) ]]; then continue; fi
  echo "$t is declared neither in tablomatic.xml nor by the system"; exit 1
done
echo "1 passed, 0 failed"
