#!/bin/bash
# From the first screen to the end of Friday, with buttons alone. Played twice, it must leave the same store.
set -euo pipefail
drive=$1/zelvire-drive
here=$(dirname "$0")

run_to() { printf 'down LB\nwalk "%s"\nup LB\nface "%s"\n' "$1" "$1"; }

# attend SUBJECT_ROW PERIOD_AFTER [POINTS]: a late arrival has fewer points to spend.
attend() {
    local points=${3:-5}
    run_to Portal
    printf 'until text "Attend Class" 1\nhold A 0.7\nuntil text "STUDY POINTS: %d" 10\nrun 1.2\n' "$points"
    for ((row = 0; row < $1; ++row)); do echo "tap down"; done
    for ((point = 0; point < points; ++point)); do echo "tap right"; done
    printf 'press A\nuntil text "%s" 5\nrun 1.5\n' "$2"
}

go_home() {
    run_to Portal
    cat <<SCRIPT
until text "Go Home" 1
hold A 0.7
until text "$1" 15
run 6
press A
SCRIPT
}

# sleep_until WEEKDAY
sleep_until() {
    cat <<SCRIPT
until scene HomeScene 10
run 1.5
axis Vertical -1
axis Horizontal -0.5
until text "Go to Sleep" 4
axis Vertical 0
axis Horizontal 0
press A
run 1
press A
until text "Start the day" 5
run 0.5
press A
until text "$1" 3
axis Vertical 1
axis Horizontal 0.75
until text "Leave" 6
axis Vertical 0
axis Horizontal 0
press A
until text "Go to School" 1
press A
until scene SchoolScene 8
run 1
SCRIPT
}

pass_an_hour() {
    cat <<SCRIPT
press Start
run 0.5
tap up
tap right
press A
tap up
press A
until clock 08:00 30
run 0.5
SCRIPT
}

compliment() {
    cat <<SCRIPT
face "$1"
hold A 0.7
run 0.5
axis Vertical 1
axis Horizontal 1
until text "Compliment" 1
press A
axis Vertical 0
axis Horizontal 0
until text "+1" 6
until text "Talk" 6
SCRIPT
}

photograph() {
    cat <<SCRIPT
aim "$1"
axis LT 1
aim "$1" "Face"
press RB
until text "Send" 1
run 0.3
press X
until pref StudentPhotographed_32 1 2
press B
axis LT 0
run 0.5
SCRIPT
}

# A kill before the first lesson, and every trace of it got rid of, as clean_kill.drive plays it from the gate. She
# waits out the minutes herself, not sped up.
covered_up_kill() {
    sed -n '/^# The knife/,/^# Late for/p' "$here/clean_kill.drive" | sed -e '$d' -e '/^timescale/d' -e 's/^\(until clock .*\) 60$/\1 900/'
}

# lessons SUBJECT_ROW
lessons() {
    attend "$1" "LUNCH TIME"
    attend "$1" "CLEANING TIME"
}

week() {
    local lavize="Student_32 (Lavize Dorenka)" quiet_day="Finally, Ravoza exits the school."
    cat "$here/new_game.drive"
    covered_up_kill
    attend 0 "LUNCH TIME" 4
    attend 0 "CLEANING TIME"
    # Nobody found anything: the day ends quietly.
    go_home "$quiet_day"
    printf 'until scene HomeScene 10\nexpect pref StudentDead_20 1\nexpect pref Kills 1\n'

    sleep_until TUESDAY
    pass_an_hour
    printf 'down LB\nwalk 35 0 -25.2\nup LB\n'
    photograph "$lavize"
    echo "walk \"$lavize\""
    compliment "$lavize"
    lessons 1
    go_home "$quiet_day"

    sleep_until WEDNESDAY
    lessons 2
    go_home "$quiet_day"

    sleep_until THURSDAY
    lessons 3
    go_home "$quiet_day"

    sleep_until FRIDAY
    lessons 4
    echo "expect pref Biology 9"
    printf 'expect pref %s 10\n' Chemistry Language Physical Psychology
    echo "print prefs"
    go_home "Thank you for playtesting Zelvire!"
    echo 'until text "Begin a new week" 10'
    echo "print prefs"
}

script=$(week)
first=$("$drive" --seed 7 - <<<"$script")
second=$("$drive" --seed 7 - <<<"$script")
[[ $first == *'"Biology":9'* && $first == "$second" ]]
