# Sourced by the install tests. run_hidden BIN WORKDIR: starts an installed
# copy headless in WORKDIR with the source tree $src hidden behind an empty
# mount (where a private mount namespace can be had), so that nothing of the
# build or source tree can stand in for the installed data. The editor
# screenshot goes to $tmp/editor.png.
run_hidden() {
  run="cd '$2' && env -u DISPLAY -u TAVRELO_ASSETS -u TAVRELO_RESOURCES '$1' --headless --scene Editor --frames 3 \
  --data-dir '$tmp/data' --gallery-dir '$tmp/gallery' --fresh --screenshot '$tmp/editor.png'"
  if unshare -rm true 2>/dev/null; then
    unshare -rm sh -c "mount -t tmpfs none '$src' && test -z \"\$(ls -A '$src')\" && $run"
    echo "ran with $src hidden"
  else
    sh -c "$run"
    echo "ran with $src in place (no private mount namespace here)"
  fi
}
