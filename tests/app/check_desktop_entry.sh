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
for t in "${types[@]}"; do
  grep -q "<mime-type type=\"$t\">" "$dir/tablomatic.xml" || { echo "$t is not declared in tablomatic.xml"; exit 1; }
done
echo "1 passed, 0 failed"
