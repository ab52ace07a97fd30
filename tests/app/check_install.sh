#!/usr/bin/env bash
# Installs the build into a fresh prefix and runs the installed program as a user would, with a
# home folder of its own: it starts, and finds its installed language files and font.
# Usage: check_install.sh BUILD_DIR SONG (SONG.json beside it holds the song's expected dump)
set -euo pipefail
build="$1"
song="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/tablomatic \
         share/tablomatic/txl/English.txl share/tablomatic/txl/Français.txl \
         share/tablomatic/txl/Deutsch.txl share/tablomatic/txl/Español.txl "share/tablomatic/txi/General MIDI.txi" \
         share/tablomatic/data/Tunings.dat \
         share/tablomatic/fonts/emmentaler-20.otf \
         share/applications/tablomatic.desktop share/mime/packages/tablomatic.xml \
         share/icons/hicolor/scalable/apps/tablomatic.svg share/icons/hicolor/48x48/apps/tablomatic.png; do
  [ -f "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done

mkdir "$tmp/home"
run() { (cd "$tmp" && env -u TABLOMATIC_HOME HOME="$tmp/home" QT_QPA_PLATFORM=offscreen "$prefix/bin/tablomatic" "$@"); }

run --version | grep -q '^Tablomatic ' || { echo "--version"; exit 1; }
run --dump "$song" >"$tmp/dump.json"
cmp -s "$tmp/dump.json" "$song.json" || { echo "--dump of $song differs from $song.json"; exit 1; }

# An error in the installed English text, not its key: the installed language files were found.
if run --dump "$tmp/absent.tx4" 2>"$tmp/err"; then echo "an absent song was dumped"; exit 1; fi
grep -q "cannot be found" "$tmp/err" || { echo "untranslated error: $(cat "$tmp/err")"; exit 1; }

run "$song" -o "$tmp/score.png" --width 600
[ "$(head -c 8 "$tmp/score.png" | od -An -c | tr -d ' ')" = '211PNG\r\n032\n' ] || { echo "no PNG written"; exit 1; }

# The installed program leaves its prefix as installed.
[ -z "$(find "$prefix" -newer "$tmp/dump.json" -print -quit)" ] || { echo "the program wrote into its prefix"; exit 1; }
echo "1 passed, 0 failed"
