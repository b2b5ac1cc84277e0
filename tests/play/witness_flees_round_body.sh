#!/bin/bash
# A friend standing at the head of the girl she sees killed runs off round the body, not across it: all the way out
# she keeps clear of its hips and head.
set -euo pipefail
build=$1
fail() { echo "FAILED: $*" >&2; exit 1; }
witness='"Student_40 (Vedezu Hanari)"'
body='Student_34 (Ziri Amavu)'

{
    cat <<DRIVE
pref LateForSchool int 1
scene SchoolScene
run 2
place "ZelvireChan" 27.6 0 16.4 0
run 0.3
face "Kitchen Knife"
hold Y 0.7
place "ZelvireChan" 8.7 0 -8.5 180
place $witness 8.5 0 -11.9 0
face "$body"
hold X 0.3
until text "WITNESS" 3
# She stands frozen first; then she runs.
run 4
DRIVE
    for ((sample = 0; sample < 40; ++sample)); do
        echo "run 0.1"
        echo "expect not beside $witness \"$body/Hips\" 0.7"
        echo "expect not beside $witness \"$body/Head\" 0.5"
    done
    # By then she is well on her way.
    echo "expect not beside $witness \"$body/Hips\" 4"
} | "$build/zelvire-drive" - || fail "the drive"
echo "witness flees round the body: 1 passed, 0 failed"
