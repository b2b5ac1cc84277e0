#!/bin/bash
# A pose loop, by keys: the school's entry script gives her a walk pose that bends her spine, neck and head into a
# stoop. She stands as her idle clip has her, walks stooped while W is held, and stands up when it is let go. The same
# walk without the script is the yardstick. SHOTS=DIR keeps the pictures.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
shots=${SHOTS:-$data}
fail() { echo "FAILED: $*" >&2; exit 1; }

# name/qx/qy/qz/qw/sx/sy/sz/px/py/pz: a turn of 10 degrees about x for each, at the bones' own places.
mkdir -p "$data/assets/PoseMode/Poses"
printf '%s\r\n' "Spine1/0.087/0.000/0.000/0.996/1.000/1.000/1.000/0.000/0.080/0.000" \
    "Neck/0.087/0.000/0.000/0.996/1.000/1.000/1.000/0.000/0.120/0.000" \
    "Head/0.087/0.000/0.000/0.996/1.000/1.000/1.000/0.000/0.070/0.000" >"$data/assets/PoseMode/Poses/Stoop.txt"

walk() {
    "$build/zelvire-drive" --data "$data" - <<DRIVE
scene SchoolScene
run 1
print object ZelvireChan
print object "ZelvireChan/Head"
shot $shots/pose_loop_$1_standing.png
key W 1.2
print object ZelvireChan
print object "ZelvireChan/Head"
shot $shots/pose_loop_$1_walking.png
look at ZelvireChan -2.2 1.1 0.4
shot $shots/pose_loop_$1_walking_side.png
look off
run 1
print object ZelvireChan
print object "ZelvireChan/Head"
DRIVE
}

plain=$(walk plain) || fail "the plain walk"
mkdir -p "$data/assets/PoseMode/Cutscenes/ModScript"
printf 'ZelWalkPose:Stoop\r\n' >"$data/assets/PoseMode/Cutscenes/ModScript/zel.txt"
stooped=$(walk stooped) || fail "the stooped walk"
echo "$plain"
echo "$stooped"

# How far her head is ahead of her feet along the way she faces, in centimetres, at each of the three moments.
ahead() {
    python3 -c '
import json, math, sys
rows = [json.loads(line) for line in sys.stdin.read().splitlines()]
for her, head in zip(rows[0::2], rows[1::2]):
    yaw = math.radians(her["yaw"])
    dx, dz = head["position"][0] - her["position"][0], head["position"][2] - her["position"][2]
    print(round(100 * (dx * math.sin(yaw) + dz * math.cos(yaw))))'
}
read -r -d '' -a plain_ahead < <(ahead <<<"$plain") || true
read -r -d '' -a stooped_ahead < <(ahead <<<"$stooped") || true
echo "head ahead, plain: ${plain_ahead[*]} cm; with the walk pose: ${stooped_ahead[*]} cm"
(( ${stooped_ahead[0]} - ${plain_ahead[0]} < 3 && ${plain_ahead[0]} - ${stooped_ahead[0]} < 3 )) ||
    fail "standing, the walk pose changed her"
(( ${stooped_ahead[1]} - ${plain_ahead[1]} >= 5 )) || fail "walking, she did not stoop"
(( ${stooped_ahead[2]} - ${plain_ahead[2]} < 3 && ${plain_ahead[2]} - ${stooped_ahead[2]} < 3 )) ||
    fail "standing again, the walk pose stayed"
echo "editor pose loop: 1 passed, 0 failed"
