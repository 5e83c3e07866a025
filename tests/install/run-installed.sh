#!/bin/sh
# An installed copy runs on its own: `cmake --install` into a temporary
# prefix, then the installed binary starts headless from another folder,
# with the source and build trees hidden behind an empty folder when the
# machine allows a private mount namespace, and draws the editor.
# The installed desktop files validate: the desktop entry, the AppStream
# metainfo, every hicolor icon at its size, and the man page (when the build
# makes one: MAN=yes).
# usage: run-installed.sh BUILD_DIR SOURCE_DIR APP_ID MAN(yes|no)
set -eu
build=$1
src=$2
id=$3
man=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
bin="$tmp/prefix/bin/tavrelo"
. "$(dirname "$0")/hidden-source.sh"
run_hidden "$bin" "$tmp"
# The editor was drawn: a PNG of the full screen, far larger than a blank one.
size=$(wc -c <"$tmp/editor.png")
[ "$size" -gt 200000 ] || { echo "editor screenshot is only $size bytes"; exit 1; }
# The fonts are links to the system's font packages, not copies.
for f in "$tmp"/prefix/share/tavrelo/fuentes/*.ttf; do
  [ -L "$f" ] && [ -e "$f" ] || { echo "$f is not a working link"; exit 1; }
done
share="$tmp/prefix/share"
desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net --no-color "$share/metainfo/$id.metainfo.xml" >"$tmp/as.log" ||
  { cat "$tmp/as.log"; exit 1; }
grep -q "^Icon=$id\$" "$share/applications/$id.desktop"
for n in 16 22 24 32 48 64 128 256 512; do
  png="$share/icons/hicolor/${n}x${n}/apps/$id.png"
  # Width and height from the PNG header (bytes 17-24, big-endian).
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${n}x${n}" ] || { echo "$png is $dims"; exit 1; }
done
grep -q "<svg" "$share/icons/hicolor/scalable/apps/$id.svg"
if [ "$man" = yes ]; then
  page="$share/man/man6/tavrelo.6.gz"
  # groff warns about every malformed request; -z draws nothing.
  gzip -dc "$page" | groff -man -ww -z 2>"$tmp/groff.log"
  [ ! -s "$tmp/groff.log" ] || { cat "$tmp/groff.log"; exit 1; }
  for word in '\-\-screenshot\-dir' 'character import' 'ENVIRONMENT'; do
    gzip -dc "$page" | grep -qF -- "$word" || { echo "man page lacks $word"; exit 1; }
  done
fi
echo "installed copy ok"
