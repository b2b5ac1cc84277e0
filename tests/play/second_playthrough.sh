#!/bin/bash
# The other road through the game, by buttons and walking alone from the first screen: a Mission ID typed at the
# broker's and the mission won, then a new game to school, where a student is posed, the editor saves her pose and
# flies its camera, and a player's cutscene from the data folder plays. Played twice with one seed, it must end in
# the same store. SHOTS=DIR keeps the pictures.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${SHOTS:-$work/shots}
mkdir -p "$shots"
fail() { echo "FAILED: $*" >&2; exit 1; }

student='Student_2 (Belzi Navaro)'

# data FOLDER: a player's data folder holding a cutscene of her own and its sound.
data() {
    local pose=$1/assets/PoseMode
    mkdir -p "$pose/Cutscenes" "$pose/Sounds"
    sox -n -r 22050 -c 1 "$pose/Sounds/chime.ogg" synth 0.8 sine 880 fade 0 0.8 0.3
    printf '%s\r\n' "OneFrame:true" "CharacterAnimationPlay:$student:f02_stretch_00" \
        "HairColor:$student:0.95:0.7:0.25" "SubtitleSize:1:1:1" "SubtitleText:Belzi stretches out of her pose." \
        "PlaySound:chime.ogg:$student" "OneFrame:false" "Wait:2" "ScreenShot" "Wait:1" "SubtitleClean" \
        >"$pose/Cutscenes/stretch.txt"
}

# playthrough SHOT_PREFIX: the driver's script; pictures are named after the milestone.
playthrough() {
    cat <<DRIVE
until text "Press any button" 10
run 1
press A
until scene SponsorScene 2
until scene TitleScene 20
run 1.5
shot $1title.png

# The broker's load window: the code typed, judged, shown in the grid and started.
tap down
expect text "Mission Mode"
press A
until scene MissionModeScene 5
press A
tap down
tap down
press A
until text "Type or paste" 2
run 0.5
type "2000000000000000000"
run 0.1
expect text "Valid Mission ID!"
shot $1mission_code.png
press A
until text "A Job of Your Own" 2
run 1
tap up
press A
until scene SchoolScene 60
expect pref MissionMode 1
expect pref MissionTarget 20
run 2
press A
run 0.5
expect text "Kill Nizora Veili."

# The knife from the kitchen, then the target where she stands alone behind the school.
down LB
walk "Kitchen Knife"
up LB
aim "Kitchen Knife"
hold Y 0.7
expect armed
tap down
down LB
walk -46 0 6
up LB
until clock 7:11 200
walk "Student_20 (Nizora Veili)"
face "Student_20 (Nizora Veili)"
key 2
run 0.3
hold X 0.3
until text "Mission Complete" 8
expect not alive "Student_20 (Nizora Veili)"
run 3
expect object "ExitPortal"
down LB
walk 0 0 -60
walk "ExitPortal"
up LB
face "ExitPortal"
expect text "Exfiltrate"
hold A 2
run 2
until text "MISSION ACCOMPLISHED" 4
run 1.5
shot $1mission_won.png
press X
until scene TitleScene 5
expect not pref MissionMode 1
run 1.5

# A new game, from the title to the school gate.
press A
until text "Who is it?" 5
run 1
press A
run 1.5
press A
run 1.5
press A
run 1.5
press A
run 1.5
press A
until scene IntroScene 3
until text "When I was small" 4
hold X 1.2
until text "You walked behind him" 4
press A
until text "Who is this?" 1
press X
until text "Start the day" 5
run 0.5
press A
until text "MONDAY" 3
axis Vertical 1
axis Horizontal 0.75
until text "Leave" 6
axis Vertical 0
axis Horizontal 0
press A
until text "Go to School" 1
press A
until scene LoadingScene 3
until scene SchoolScene 5
run 1
expect text "7:00 AM"

# Pose mode: Belzi, chatting in the courtyard, has her clip stopped and her neck turned.
down LB
walk -10.5 0 6.5
up LB
until beside "$student" "ZelvireChan" 2.5 120
run 2
walk "$student"
key Slash
run 0.1
key R
run 0.4
face "$student"
run 0.2
expect text "Pose"
hold A 0.8
run 0.5
expect text "Choose Action"
tap up
press A
run 0.2
tap down
press A
run 0.3
expect text "Choose Body Region"
tap down
press A
run 0.2
expect text "Spine 4"
tap down
tap down
tap down
tap down
tap down
mark "$student/Neck"
press A
run 0.2
key Right 1
expect moved "$student/Neck" rotation 30
look at "$student" 0.3 1.1 1.3
shot $1posed.png
look off
press B
run 0.1
press B
run 0.1
press B
run 0.1
press B
run 0.5
expect not text "Choose Action"

# The editor: Belzi chosen, her hips turned on the custom pose page, and her pose saved.
key X
run 0.6
expect text "Fly with Camera"
tap down
press A
run 0.1
expect text "None Selected"
press A
run 0.1
tap down
tap down
tap down
tap down
press A
run 0.1
tap up
press A
run 0.1
expect text "Belzi Navaro"
tap down
press A
run 0.1
expect text "Custom Pose"
tap up
press A
run 0.1
expect text "Bone: Hips"
tap up
press A
run 0.1
expect text "Reset to Zero"
mark "$student/Hips"
hold Y 0.5
expect moved "$student/Hips" rotation 5
tap down
tap down
tap down
press A
run 0.1
expect text "Bone: Hips"
tap down
press A
run 0.1
expect text "Load Pose"
press A
run 0.1
shot $1pose_saved.png

# Her free camera, flown a quarter of the way round the group, takes a photograph; B gives her back.
key X
run 0.6
key X
run 0.6
tap up
tap up
press A
run 0.5
expect not text "Fly with Camera"
expect object CinematicCamera
axis Horizontal 1
DRIVE
    for ((frame = 0; frame < 28; ++frame)); do echo "mouse -13 0"; done
    cat <<DRIVE
axis Horizontal 0
shot $1free_camera.png
press X
run 0.2
press B
run 0.3
expect not object CinematicCamera

# The player's cutscene, chosen from the editor's list and started on her.
key X
run 0.6
tap down
tap down
press A
run 0.1
expect text "Atmosphere: "
tap down
press A
run 0.1
expect text "stretch"
tap up
tap up
press A
run 0.1
key X
until text "Belzi stretches out of her pose." 1
expect playing "chime.ogg"
expect animating "$student" "f02_stretch_00"
run 0.6
look at "$student" 0.3 1.1 1.3
shot $1cutscene.png
look off
until not text "Belzi stretches out of her pose." 5
print scripts
print prefs
DRIVE
}

# run_once NAME: plays it on a fresh data folder with the seed; its store goes to NAME.prefs.
run_once() {
    local folder=$work/$1
    data "$folder"
    playthrough "$shots/second_playthrough_$1_" |
        "$build/zelvire-drive" --seed 29 --data "$folder" - >"$work/$1.out" 2>"$work/$1.log" ||
        { grep -v '^info' "$work/$1.log" | tail -5; fail "the $1 playthrough"; }
    tail -1 "$work/$1.out" >"$work/$1.prefs"
    grep -q '"first":"OneFrame:true"' "$work/$1.out" || fail "the cutscene did not start"
    [[ -s $folder/assets/PoseMode/Poses/Pose_0.txt ]] || fail "no pose was saved"
    # Her neck as pose mode turned it and her hips as the editor did, each a rotation's z of the quaternion.
    awk -F/ '$1 == "Neck" && ($4 > 0.2 || $4 < -0.2) { neck = 1 } $1 == "Hips" && $4 > 0.1 { hips = 1 }
             END { exit !(neck && hips) }' "$folder/assets/PoseMode/Poses/Pose_0.txt" ||
        fail "the saved pose is not hers: $(grep -E '^(Hips|Neck)/' "$folder/assets/PoseMode/Poses/Pose_0.txt")"
    for number in 0 1; do
        [[ -s $folder/assets/Photographs/PoseMode_$number.png ]] || fail "photograph $number was not taken"
    done
}

run_once first
run_once second
jq -e 'type == "object" and .MissionMode == null and .CustomRavoza == 1' "$work/first.prefs" >/dev/null ||
    fail "the store: $(cut -c1-300 "$work/first.prefs")"
cmp -s "$work/first.prefs" "$work/second.prefs" ||
    fail "one seed, two stores: $(diff <(jq -S . "$work/first.prefs") <(jq -S . "$work/second.prefs") | head -20)"
echo "second playthrough: 1 passed, 0 failed ($(jq length "$work/first.prefs") stored values alike)"
