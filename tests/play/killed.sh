#!/bin/bash
# The process is killed in the middle of play. What it had stored a frame before must still be there.
set -euo pipefail
drive=$1/zelvire-drive
soak=$(dirname "$0")/../../tools/soak
data=$(mktemp -d)
trap 'rm -rf "$data" "$data.log"' EXIT

# killed_after LINES OPENING STEP...: stores a count, takes a step (each in turn) and prints a line, over and over, and
# is killed once that many lines are out. Each line out is a step whose frame has ended, so its count must be stored.
killed_after() {
    local lines=$1 opening=$2 steps=("${@:3}")
    {
        echo "$opening"
        for ((count = 1; count <= 3000; ++count)); do
            printf 'pref Counter int %d\n%s\nprint stats\n' $count "${steps[count % ${#steps[@]}]}"
        done
        echo "run 100000"
    } >"$data/script"
    : >"$data/frames"
    "$drive" --data "$data" "$data/script" >"$data/frames" 2>/dev/null &
    while (($(wc -l <"$data/frames") < lines)); do kill -0 $!; done
    kill -KILL $!
    wait $! 2>/dev/null || true

    finished=$(wc -l <"$data/frames")
    stored=$("$drive" --data "$data" - <<<"print prefs" | grep -oP '"Counter":\K\d+')
    echo "$finished frames finished, $stored stored: ${opening:-${steps[*]}}"
    ((stored >= finished && stored <= finished + 1))
}

for lines in 3 40 170; do killed_after $lines "scene SchoolScene" "frames 1"; done
for scene in HomeScene MissionModeScene ZelvaniaTitleScene ZelvaniaScene; do
    killed_after 30 "scene $scene" "frames 1"
done
# Killed while a scene loads: each step loads one.
for lines in 2 7; do
    killed_after $lines "" "scene HomeScene" "scene MissionModeScene" "scene ZelvaniaTitleScene" "scene SchoolScene" \
        "scene ZelvaniaScene"
done

# Killed at random moments of random play from each of the soak's openings, its loads among them, the store must
# open undamaged, and the game go on from it. What it holds is the play's own business: a new game may have cleared it.
# Each begins afresh, as its opening's taps expect.
RANDOM=12
for opening in title gate armed home missions castle; do
    rm -rf "${data:?}"/*
    { bash "$soak" --opening $opening; echo "monkey 6000"; } | "$drive" --data "$data" --seed $RANDOM - 2>"$data.log" &
    sleep "$((1 + RANDOM % 4)).$((RANDOM % 10))"
    kill -KILL $! || { echo "play from $opening ended before it was killed:" && grep -v '^info' "$data.log"; exit 1; }
    wait $! 2>/dev/null || true
    "$drive" --data "$data" - <<<$'print prefs\nmonkey 5' >/dev/null 2>"$data.log" || { grep -v '^info' "$data.log"; exit 1; }
    if grep -i damaged "$data.log" || compgen -G "$data/*.damaged"; then exit 1; fi
    echo "killed in play from $opening, and went on"
done
