#!/bin/sh
# The Debian package of a built tree: it depends on the runtime libraries
# and the font packages (and carries no font of its own), recommends the
# desktop helpers, every package it depends on is one this machine has, and
# its contents unpacked into a temporary root start headless from there with
# the source and build trees hidden (when a private mount namespace is
# available) and draw the editor.
# usage: run-deb.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
deb=$(DEB_COMPRESSION=none bash "$src/scripts/make-deb" "$build" "$tmp/out")
field() { dpkg-deb -f "$deb" "$1"; }
depends=$(field Depends)
for p in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libpugixml1v5 libsqlite3-0 fonts-dotgothic16 fonts-liberation2; do
  echo "$depends" | grep -q "\\b$p\\b" || { echo "Depends lacks $p: $depends"; exit 1; }
done
for p in zenity xclip; do
  field Recommends | grep -q "\\b$p\\b" || { echo "Recommends lacks $p"; exit 1; }
done
# No font files inside: only links into the font packages.
if dpkg-deb -c "$deb" | grep -E '^-.*\.(ttf|otf)$'; then echo "the package carries font files"; exit 1; fi
# Installable here: every package named in Depends is installed.
for p in $(echo "$depends" | tr ',' '\n' | sed 's/(.*)//; s/|.*//; s/ //g'); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || { echo "$p is not installed"; exit 1; }
done
dpkg-deb -x "$deb" "$tmp/root"
bin="$tmp/root/usr/bin/tavrelo"
. "$(dirname "$0")/hidden-source.sh"
run_hidden "$bin" "/"
# A Spanish-speaking user of the installed copy reads Spanish: the catalogue
# comes from the package too.
cp "$src/tests/e2e/languages/es.scenario" "$tmp/es.scenario"
spanish="cd / && env -u DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=es_ES.UTF-8 '$bin' --headless \
  --scenario '$tmp/es.scenario' --data-dir '$tmp/data-es' --gallery-dir '$tmp/gallery-es' --fresh"
if unshare -rm true 2>/dev/null; then
  unshare -rm sh -c "mount -t tmpfs none '$src' && $spanish"
else
  sh -c "$spanish"
fi
size=$(wc -c <"$tmp/editor.png")
[ "$size" -gt 200000 ] || { echo "editor screenshot is only $size bytes"; exit 1; }
echo "package ok: $(basename "$deb")"
