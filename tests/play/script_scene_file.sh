#!/bin/bash
# A player's script places objects from a scene file and saves the scene to another; both stay in the PoseMode folder.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
folder=$data/assets/PoseMode
mkdir -p "$folder/Cutscenes/ModScript"
printf '1\r\nPoseMod/0.000/0.000/0.000/1.000/1.000/1.000/1.000/1.500/2.000/-3.250\r\n0\r\n' >"$folder/save_placed.txt"
printf 'LoadScene:save_placed\r\nSaveScene:again\r\nSaveScene:../../outside\r\n' >"$folder/Cutscenes/ModScript/zel.txt"

out=$("$build/zelvire-drive" --data "$data" - <<'DRIVE'
scene SchoolScene
run 1
print object "PoseMod"
print scripts
DRIVE
)
echo "$out"
fail() { echo "FAILED: $*" >&2; exit 1; }
[[ $(sed -n 1p <<<"$out") == '{"position":[1.5,2.0,-3.25],"yaw":0.0,"active":true}' ]] || fail "the object placed from the file"
[[ $(sed -n 2p <<<"$out") == *'"first":"LoadScene:save_placed","line":2,"running":true'* ]] ||
    fail "the save outside the folder waits"
[[ $(cat -A "$folder/save_again.txt") == '0^M$' ]] || fail "the saved scene"
[[ ! -e $data/outside.txt && ! -e $data/assets/outside.txt ]] || fail "nothing written outside"
echo "script scene file: 1 passed, 0 failed"
