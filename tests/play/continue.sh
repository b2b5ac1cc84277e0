#!/bin/bash
# A player quits from home, starts the game again on the same data, and goes on with the following day.
set -euo pipefail
drive=$1/zelvire-drive
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# continue_on WEEKDAY [TAPS]: the taps up to Continue, which a fresh store does not start on.
continue_on() {
    cat <<SCRIPT
until text "Press any button" 10
run 1
press A
until scene TitleScene 20
run 1.5
$(for ((tap = 0; tap < ${2:-0}; ++tap)); do echo "tap up"; done)
press A
until text "Start the day" 5
run 0.5
press A
until text "$1" 3
SCRIPT
}

{
    continue_on MONDAY 2
    cat <<SCRIPT
pref Kills int 2
press Start
tap down
tap down
press A
until text "Return to the title screen?" 1
press A
until scene TitleScene 1
SCRIPT
} | "$drive" --data "$data" -

{
    continue_on TUESDAY
    echo "expect pref Kills 2"
} | "$drive" --data "$data" -
