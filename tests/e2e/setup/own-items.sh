#!/bin/sh
# Prepares a data folder in which the given premium items are owned, the
# way buying them would leave it: the app generates its catalogue on a first
# start, then the items are marked available in the stored catalogue.
#   own-items.sh TAVRELO DATA_DIR ITEM...
set -eu
bin=$1; data=$2; shift 2
rm -rf "$data"
"$bin" --headless --scene Editor --frames 1 --data-dir "$data" --gallery-dir "$data/gallery" >/dev/null
doc=$("$bin" prefs get itemsCompra --data-dir "$data")
for item in "$@"; do
  case "$doc" in *"<Nombre>$item</Nombre>"*) ;; *) echo "own-items: no item $item in the catalogue" >&2; exit 1 ;; esac
  doc=$(printf '%s\n' "$doc" | awk -v want="<Nombre>$item</Nombre>" '
    index($0, want) { hit = 1 }
    hit && /<Disponible>false<\/Disponible>/ { sub(/false/, "true"); hit = 0 }
    { print }')
done
"$bin" prefs set itemsCompra "$doc" --data-dir "$data"
