#!/usr/bin/env bash
# The song files' type: the XML is well formed, update-mime-database takes it without a word, the
# generated globs cover every extension in any case, and a desktop's type detection (GIO) names
# every song file of every version by its extension and by its content alone; other files are
# not taken for songs.
# Usage: check_mime_type.sh tablomatic.xml SONG...
set -euo pipefail
xml="$1"
shift
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
type=application/x-tablomatic-song

xmllint --noout "$xml"
mkdir -p "$tmp/mime/packages"
cp "$xml" "$tmp/mime/packages/"
messages="$(XDG_DATA_HOME="$tmp" update-mime-database "$tmp/mime" 2>&1)"
[ -z "$messages" ] || { echo "update-mime-database: $messages"; exit 1; }
for ext in tx4 tx3 txp; do
  # Case-sensitive globs carry the ":cs" flag; these must match SONG.TX4 as well.
  grep -qx "[0-9]*:$type:\*\.$ext" "$tmp/mime/globs2" || { echo "no case-insensitive glob for *.$ext"; cat "$tmp/mime/globs2" | grep tablomatic; exit 1; }
done
grep -qx "$type" "$tmp/mime/types" || { echo "$type missing from the types list"; exit 1; }

detected() { XDG_DATA_HOME="$tmp" XDG_DATA_DIRS=/usr/share gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
for song in "$@"; do
  name="$(basename "$song")"
  cp "$song" "$tmp/$name"
  cp "$song" "$tmp/$(echo "$name" | tr a-z A-Z)"
  cp "$song" "$tmp/no-extension"
  for f in "$tmp/$name" "$tmp/$(echo "$name" | tr a-z A-Z)" "$tmp/no-extension"; do
    [ "$(detected "$f")" = "$type" ] || { echo "$f (from $song): $(detected "$f")"; exit 1; }
  done
done
# By extension alone, in any case: content that says nothing.
for ext in tx4 tx3 txp TX4 TX3 TXP Tx4; do
  head -c 64 /dev/zero >"$tmp/blank.$ext"
  [ "$(detected "$tmp/blank.$ext")" = "$type" ] || { echo "blank.$ext: $(detected "$tmp/blank.$ext")"; exit 1; }
done
printf 'MThd\0\0\0\6\0\1\0\1\1\340' >"$tmp/not-a-song"
printf '\030FICHIER TABLEAU v4.06' >"$tmp/almost"
for f in "$tmp/not-a-song" "$tmp/almost"; do
  [ "$(detected "$f")" != "$type" ] || { echo "$f taken for a song"; exit 1; }
done
echo "1 passed, 0 failed"
