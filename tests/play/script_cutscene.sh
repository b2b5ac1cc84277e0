#!/bin/bash
# A player's cutscene in the real school: when she walks up the approach, her script copies the garden's scarecrow to
# the lawn beside the road, brings the occult club's crystal ball out to the gate, writes two subtitle lines and shows
# the player's postcard; then the postcard turns to dusk and the copy moves with the ball on it; the picture, the lines
# and the ball go away again, and the screen swims dark with her display hidden before it clears under a darker sky.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
shots=/tmp/shots
mkdir -p "$shots" "$data/assets/Pictures" "$data/assets/PoseMode/Cutscenes/ModScript"
cp "$build/assets/art/road/school-hill.png" "$data/assets/Pictures/postcard.png"
cp "$build/assets/art/crime/school-at-dusk.png" "$data/assets/Pictures/dusk.png"
tr -d '\r' >"$data/assets/PoseMode/Cutscenes/ModScript/zel.txt" <<'SCRIPT'
label:approach
if:ZelNearPoint:5:0:-66:2
jmp:approach
OneFrame:true
Duplicate2:Scarecrow:13:0:-61:0:0:0:1:Gate Scarecrow
Duplicate2:Scarecrow:17:0:-60:0:-0.2588:0:0.9659:Far Scarecrow
RefScale:Far Scarecrow:1.2:1.2:1.2
RefPosition:Crystal Ball:13.5:0:-61.1
Attach:Crystal Ball:Gate Scarecrow
MeshColor:Crystal Ball:0.55:0.35:0.9
SubtitleSize:1:1:1
SubtitleColor:1:0.85:0.4:1
SubtitleText:Who left these by the gate?
Subtitle2Size:0.6:0.6:0.6
Subtitle2Color:0.85:0.8:1:1
Subtitle2Text:The crystal ball hums softly.
DisplayImage:Pictures/postcard.png:24:120:480:216:card
OneFrame:false
Wait:2
ScreenShot
DisplayImage.Change:card:Pictures/dusk.png
RefPosition:Gate Scarecrow:14:0:-61
Wait:2
OneFrame:true
RemoveDisplayedImage:card
SubtitleClean
Subtitle2Clean
UnAttach:Crystal Ball
RefPosition:Crystal Ball:9:-50:-60
SubtitleText:All quiet again.
OneFrame:false
Wait:1
OneFrame:true
FadeScreen:true
HUD2:false
SubtitleText:Everything swims.
OneFrame:false
Wait:1
OneFrame:true
FadeScreen:false
HUD2:true
SubtitleClean
SCRIPT

fail() { echo "FAILED: $*" >&2; exit 1; }
"$build/zelvire-drive" --data "$data" - <<DRIVE
scene SchoolScene
run 1
expect not object "Gate Scarecrow"
walk 5 0 -66
face 15 0 -61
until object "Gate Scarecrow" 3
until text "Who left these by the gate?" 2
expect text "The crystal ball hums softly."
run 0.5
shot $shots/script_cutscene_start.png
look 12 1.9 -70 0 6
shot $shots/script_cutscene_copies.png
look off
run 1.6
shot $shots/script_cutscene_changed.png
until text "All quiet again." 3
expect not text "Who left these by the gate?"
run 0.5
shot $shots/script_cutscene_end.png
until text "Everything swims." 2
expect not text "REPUTATION"
run 0.3
shot $shots/script_cutscene_fade.png
until not text "Everything swims." 2
expect text "REPUTATION"
run 0.3
shot $shots/script_cutscene_after.png
DRIVE
[[ -s $data/assets/Photographs/PoseMode_0.png ]] || fail "the script's screenshot"
cp "$data/assets/Photographs/PoseMode_0.png" "$shots/script_cutscene_own_shot.png"
echo "script cutscene: 1 passed, 0 failed"
