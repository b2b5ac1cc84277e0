#!/bin/bash
# A clock trigger that a player's script arms starts its script once, as soon as the school clock reaches the hour.
set -euo pipefail
build=$1
source "$(dirname "$0")/players_folder.bash"
printf 'AtTimeStartEvent:7.5:bell\r\n' >"$scripts/ModScript/zel.txt"
printf 'PrefInt:Rang:1\r\nif:ppInt:Rang:1\r\nPrefInt:Rang:99\r\nPrefInt:RangAgain:1\r\n' >"$scripts/bell.txt"

"$build/zelvire-drive" --data "$data" - <<'DRIVE'
scene SchoolScene
clock 07:20
run 2
expect not pref Rang
clock 07:31
until pref Rang 1 3
until pref RangAgain 1 1
clock 07:45
run 1
expect pref Rang 1
DRIVE
echo "script clock trigger: 1 passed, 0 failed"
