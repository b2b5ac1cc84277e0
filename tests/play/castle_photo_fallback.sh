#!/bin/bash
# When "Dracula.png" cannot be written, the win goes on: the picture taken is shown from memory, the victory is
# stored and the title comes back. The developer keys take the short way to the beaten lord.
set -euo pipefail
drive=$1/zelvire-drive
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# A folder where the picture should go makes every write of it fail.
mkdir -p "$data/assets/Dracula.png"

"$drive" --data "$data" - <<'SCRIPT'
scene ZelvaniaScene
key 1
run 0.3
key 2
run 0.2
axis VaniaHorizontal -1
run 0.3
axis VaniaHorizontal 0
until text "Every lantern in this hall" 8
key 3
run 1
key 4
run 7.5
shot /tmp/shots/castle_lord_beaten.png
until pref DraculaDefeated 1 20
until scene ZelvaniaTitleScene 3
SCRIPT
[ -d "$data/assets/Dracula.png" ]
