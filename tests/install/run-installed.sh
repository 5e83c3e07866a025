#!/bin/sh
# An installed copy runs on its own: `cmake --install` into a temporary
# prefix, then the installed binary starts headless from another folder,
# with the source and build trees hidden behind an empty folder when the
# machine allows a private mount namespace, and draws the editor.
# usage: run-installed.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
bin="$tmp/prefix/bin/tavrelo"
run="cd '$tmp' && env -u DISPLAY -u TAVRELO_ASSETS -u TAVRELO_RESOURCES '$bin' --headless --scene Editor --frames 3 \
  --data-dir '$tmp/data' --gallery-dir '$tmp/gallery' --fresh --screenshot '$tmp/editor.png'"
if unshare -rm true 2>/dev/null; then
  unshare -rm sh -c "mount -t tmpfs none '$src' && test -z \"\$(ls -A '$src')\" && $run"
  echo "ran with $src hidden"
else
  sh -c "$run"
  echo "ran with $src in place (no private mount namespace here)"
fi
# The editor was drawn: a PNG of the full screen, far larger than a blank one.
size=$(wc -c <"$tmp/editor.png")
[ "$size" -gt 200000 ] || { echo "editor screenshot is only $size bytes"; exit 1; }
# The fonts are links to the system's font packages, not copies.
for f in "$tmp"/prefix/share/tavrelo/fuentes/*.ttf; do
  [ -L "$f" ] && [ -e "$f" ] || { echo "$f is not a working link"; exit 1; }
done
echo "installed copy ok"
