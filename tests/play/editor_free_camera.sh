#!/bin/bash
# The editor's free camera, by keys: her readouts switched on from the menu's screen page, the camera flown once
# round the two students at the lockers, then a second ahead and down, which the floor stops, a screenshot written
# into "Photographs/", and B giving her back control.
# SHOTS=DIR keeps the pictures.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
shots=${SHOTS:-$data}
fail() { echo "FAILED: $*" >&2; exit 1; }

# Strafing right a third of a metre a frame while turning left 3.25 degrees a frame (13 pixels, each `mouse` one frame)
# circles some 11 m across, about the two students at the lockers.
circle() {
    echo "axis Horizontal 1"
    for quarter in 1 2 3 4; do
        for ((frame = 0; frame < 28; ++frame)); do echo "mouse -13 0"; done
        echo "print object CinematicCamera"
        echo "shot $shots/free_camera_round_$quarter.png"
    done
    echo "axis Horizontal 0"
}

out=$({
    cat "$(dirname "$0")/editor_readouts.part"
    cat <<DRIVE
shot $shots/free_camera_screen_page.png
tap down
tap down
press A
until text "Fly with Camera" 1
tap up
press A
run 0.5
expect not text "Fly with Camera"
print protagonist
print object CinematicCamera
shot $shots/free_camera_start.png
DRIVE
    circle
    cat <<DRIVE
axis Vertical 1
run 1
axis Vertical 0
print object CinematicCamera
shot $shots/free_camera_on_the_floor.png
press X
run 0.2
press X
run 0.2
print texts
press B
run 0.3
print protagonist
expect not object CinematicCamera
DRIVE
} | "$build/zelvire-drive" --data "$data" -) || fail "the drive"
echo "$out"

still=$(sed -n 1p <<<"$out")
[[ $(jq .can_move <<<"$still") == false ]] || fail "she stands still while the camera flies"
start_yaw=$(sed -n 2p <<<"$out" | jq .yaw)
# Each quarter turns the camera about 91 degrees further; the last comes back to where it began.
for quarter in 1 2 3 4; do
    yaw=$(sed -n "$((2 + quarter))p" <<<"$out" | jq .yaw)
    turned=$(jq -n "(($start_yaw - $yaw) + 720) % 360")
    want=$((quarter * 91 % 360))
    jq -e -n "($turned - $want | fabs) < 20 or ($turned - $want | fabs) > 340" >/dev/null ||
        fail "quarter $quarter turned $turned, not about $want"
done
# At a third of a metre a frame and looking a little down, a second of W would take it metres under the ground.
lowest=$(sed -n 7p <<<"$out" | jq '.position[1]')
jq -e -n "$lowest > 0.2" >/dev/null || fail "the floor stops the camera, not at height $lowest"
texts=$(sed -n 8p <<<"$out")
jq -e 'any(startswith("x ")) and any(startswith("rx "))' <<<"$texts" >/dev/null || fail "her readouts: $texts"
[[ $(sed -n 9p <<<"$out" | jq .can_move) == true ]] || fail "B gives her back control"
for number in 0 1; do
    picture=$data/assets/Photographs/PoseMode_$number.png
    [[ -s $picture ]] || fail "no screenshot $number"
    [[ $(head -c 8 "$picture" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "screenshot $number is no PNG"
done
[[ $shots == "$data" ]] || cp "$data"/assets/Photographs/PoseMode_*.png "$shots"/
echo "editor free camera: 1 passed, 0 failed"
