#!/bin/sh
# The app is killed with SIGKILL right after an edit has been autosaved; the
# next start on the same data folder must show the edited character.
# Usage: crash-recovery.sh TAVRELO_BINARY DATA_DIR SCENARIO_DIR
set -u
bin=$1 data=$2 scenarios=$3
rm -rf "$data"
env -u DISPLAY "$bin" --headless --scene Editor --scenario "$scenarios/edit.scenario" --data-dir "$data" &
pid=$!
i=0
until "$bin" prefs get editor.recuperacion --data-dir "$data" 2>/dev/null | grep -q cabelloFrente_5; do
  i=$((i + 1))
  if [ "$i" -gt 400 ] || ! kill -0 "$pid" 2>/dev/null; then
    echo "crash-recovery: the edit was never autosaved"
    kill -9 "$pid" 2>/dev/null
    exit 1
  fi
  sleep 0.05
done
kill -9 "$pid"
wait "$pid" 2>/dev/null
exec env -u DISPLAY "$bin" --headless --scene Editor --scenario "$scenarios/check.scenario" --data-dir "$data"
