#!/bin/bash
# A player's school script plays sounds of its own folder at a point, from her and through a fetched file; the one
# that loops goes on, the others are switched off when they end.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
pose=$data/assets/PoseMode
mkdir -p "$pose/Cutscenes/ModScript" "$pose/Sounds"
sox -n -r 22050 -c 1 "$pose/Sounds/chime.ogg" synth 0.6 sine 660 fade 0 0.6 0.2
sox -n -r 22050 -c 1 "$pose/Sounds/hum.ogg" synth 2 sine 110
printf '%s\r\n' "OneFrame:true" "PlaySound2:chime.ogg:0:1:0" "PlaySound3:hum.ogg:true:ZelvireChan:0.5" \
    "AddToThing.AudioSource:ZelvireChan" "OpenDownload:PoseMode/Sounds/chime.ogg" "WaitForDownload.MMM" \
    "AudioSource.clip.ToDownload" "AudioSource.Play" "Memory.Monitor:AudioSource" "OneFrame:false" "Wait:30" \
    >"$pose/Cutscenes/ModScript/zel.txt"

"$build/zelvire-drive" --data "$data" - <<'DRIVE'
scene SchoolScene
until playing "chime.ogg" 2
expect playing "hum.ogg"
expect object "One shot audio"
run 1.5
expect not playing "chime.ogg"
expect not object "One shot audio"
expect playing "hum.ogg"
run 3
expect playing "hum.ogg"
DRIVE
