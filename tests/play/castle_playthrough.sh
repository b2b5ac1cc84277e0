#!/bin/bash
# The castle game played through from the home's console by buttons alone: a candlestick, the zombies, the witch
# and her wall, the jars, the lord; the win keeps its picture, and the title's prologue leads home with the task done.
set -euo pipefail
drive=$1/zelvire-drive
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
source "$(dirname "$0")/castle_win.bash"

{
    cat <<'SCRIPT'
pref Night int 1
pref TaskStatus_14 int 1
scene HomeScene
run 3
SCRIPT
    castle_win /tmp/shots
} | "$drive" --data "$data" -

# The trophy is the whole screen at the screen's size.
picture=$data/assets/Dracula.png
size=$(od -An -tu1 -j16 -N8 "$picture" | tr -s ' ')
[ "$size" = " 0 0 5 0 0 0 2 208" ] || { echo "Dracula.png is not 1280 x 720: $size"; exit 1; }
