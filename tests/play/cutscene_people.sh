#!/bin/bash
# A player's school script stages a meeting: it freezes her and waves her hand, walks a student up to her, stops
# the student, poses her in a judo gi with a new hairstyle, pink hair and the protagonist's chef's hat, gives her a
# high ponytail, lets her walk again and looks out through her eyes. Screenshots go to $SHOTS (/tmp/shots).
set -euo pipefail
build=$1
shots=${SHOTS:-/tmp/shots}
mkdir -p "$shots"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
scripts=$data/assets/PoseMode/Cutscenes/ModScript
mkdir -p "$scripts"
s="Student_2 (Belzi Navaro)"
printf '%s\r\n' "OneFrame:true" "ZelCanMove:false" "ZelPlayExistingAnimation:f02_greet_00" \
    "ZelSetAnimLoop:f02_greet_00:1" "CharacterToEdit:$s:false" "RefPathfinding:$s:ZelvireChan" \
    "RefPathfindingSpeed:$s:1.4" "OneFrame:false" "Wait:5" \
    "OneFrame:true" "CharacterToEdit2:$s:true" "CharacterAnimationPlay:$s:f02_socialCameraPose_02" \
    "SetClothing:$s:4" "HairStyle:$s:6" "HairColor:$s:0.95:0.55:0.65" "DoStudAccessory:$s:1:true" "ZelHair:11" \
    "OneFrame:false" "Wait:4" "ZelStopExistingAnimation" "ZelCanMove:true" "Wait:2" "FirstPerson" \
    >"$scripts/SchoolScene.txt"

out=$("$build/zelvire-drive" --data "$data" - <<DRIVE
scene SchoolScene
run 0.5
print protagonist
axis Vertical 1
run 1
axis Vertical 0
print protagonist
run 2.5
look 0.9 1.45 -71.3 200 10
shot $shots/cutscene_people_meeting.png
run 2
print students
print object "ChefsHat"
shot $shots/cutscene_people_dressed.png
run 4
axis Vertical 1
run 1
axis Vertical 0
print protagonist
run 2
look off
shot $shots/cutscene_people_first_person.png
DRIVE
)
fail() { echo "FAILED: $*" >&2; exit 1; }
python3 - "$out" <<'PY' || fail "the meeting"
import json, math, sys
lines = [json.loads(line) for line in sys.argv[1].splitlines()]
frozen, still, students, hat, walking = lines
assert not frozen["can_move"] and frozen["position"] == still["position"], "she walked while frozen"
belzi = next(s for s in students if s["id"] == 2)
assert math.dist(belzi["position"], still["position"]) < 1.6, f"the student did not come to her: {belzi['position']}"
hat_offset = [h - b for h, b in zip(hat["position"], belzi["position"])]
assert math.hypot(hat_offset[0], hat_offset[2]) < 0.3 and 1.3 < hat_offset[1] < 1.9, f"the hat is not on her head: {hat_offset}"
assert walking["can_move"] and math.dist(walking["position"], still["position"]) > 0.5, "she can't walk again"
PY
echo "cutscene people: 1 passed, 0 failed"
