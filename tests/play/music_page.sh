#!/bin/bash
# The phone's music page plays a file that the player put in the asset folder in place of the school's music; a
# track that isn't there, or that can't be played, leaves the music as it was.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$data/assets/Music"
sox -n -r 22050 -c 1 "$data/assets/Music/track3.ogg" synth 20 sine 440 fade 0 20 1
echo 'not a sound at all' >"$data/assets/Music/track5.ogg"

"$build/zelvire-drive" --data "$data" - <<DRIVE
pref TapeCollected_1 int 1
scene SchoolScene
until playing "_full" 30
press Start
run 0.5
tap down
tap down
tap left
press A
until text "track3.ogg" 1
expect text "Your own music"

# Track 0 is missing and track 5 damaged: the school's music plays on.
press A
run 1
expect playing "_full"
expect not playing "Music/"
tap up
tap up
tap up
tap up
tap up
press A
run 1
expect playing "_full"
expect not playing "Music/"

# Down from the last track comes round to the first, and up from the first to the last; then up to track 3.
tap down
tap down
tap down
tap down
tap down
tap up
tap up
tap up
tap up
tap up
tap up
tap up
press A
until playing "Music/track3.ogg" 2
until not playing "_full" 3
press B
until text "Accept" 1
press B
run 2
expect playing "Music/track3.ogg"

# A tape silences it, and it goes on once the tape is out.
place "ZelvireChan" -26.15 8 6.2 180
face "TapePlayer"
until text "Listen to Tapes" 2
hold A 2
until text "Mysterious Tape 1" 2
press A
until text "PAUSE" 2
expect not playing "Music/track3.ogg"
press B
until text "BACK" 3
until playing "Music/track3.ogg" 1
expect not playing "_full"
DRIVE
