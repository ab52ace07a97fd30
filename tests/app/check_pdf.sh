#!/usr/bin/env bash
# Runs `tablomatic -o OUT.pdf IN` and `-o OUT.svg IN` and reads the results with poppler's tools:
# the PDF opens, its text holds the song's title and lyrics, its fonts travel inside it,
# --paper letter changes the page size, and the SVG pages are as many as the PDF's.
set -euo pipefail
for tool in pdfinfo pdftotext pdffonts; do
  if ! command -v "$tool" >/dev/null; then echo "SKIP: $tool is missing (Debian package poppler-utils)"; exit 0; fi
done
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$1" -o "$out/song.pdf" "$2"
pdfinfo "$out/song.pdf" > "$out/info"
grep -q "^Pages: *[1-9]" "$out/info" || { echo "no pages"; cat "$out/info"; exit 1; }
grep -q "^Page size: *595.* x 84[12]" "$out/info" || { echo "not A4"; cat "$out/info"; exit 1; }
grep -q "^Title: *$3" "$out/info" || { echo "the document is not titled '$3'"; exit 1; }
pdftotext "$out/song.pdf" - | grep -q "$3" || { echo "the title '$3' is not in the text"; exit 1; }
pdftotext "$out/song.pdf" - | grep -q "$4" || { echo "the lyrics '$4' are not in the text"; exit 1; }
# Every text font travels inside the file (the music symbols are drawn as outlines), so the pages
# print the same on a machine without the fonts.
pdffonts "$out/song.pdf" | tail -n +3 | awk '$(NF-4) != "yes" { bad = 1; print "not embedded: " $0 } END { exit bad }' 
"$1" -o "$out/letter.pdf" "$2" --paper letter
pdfinfo "$out/letter.pdf" | grep -q "^Page size: *612 x 792" || { echo "--paper letter is not letter"; exit 1; }
if "$1" -o "$out/bad.pdf" "$2" --paper a5 2>/dev/null; then echo "an unknown paper was accepted"; exit 1; fi
# The SVG pages: one file for a one-page song, numbered files otherwise, as many as the PDF has.
pages="$(sed -n 's/^Pages: *//p' "$out/info")"
"$1" -o "$out/song.svg" "$2"
if [ "$pages" -eq 1 ]; then
  grep -q "<svg" "$out/song.svg"
else
  [ "$(ls "$out"/song-*.svg | wc -l)" -eq "$pages" ] || { echo "SVG pages differ from PDF pages"; exit 1; }
fi
# An unwritable target reports an error and leaves nothing behind.
if "$1" -o "$out/missing/song.pdf" "$2" 2>/dev/null; then echo "a PDF in a missing folder succeeded"; exit 1; fi
[ -z "$(ls -A "$out/missing" 2>/dev/null)" ]
echo "1 passed, 0 failed"
