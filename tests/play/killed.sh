#!/bin/bash
# The process is killed in the middle of play. What it had stored a frame before must still be there.
set -euo pipefail
drive=$1/zelvire-drive
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

for wanted in 3 40 170; do
    {
        echo "scene SchoolScene"
        for ((count = 1; count <= 3000; ++count)); do printf 'pref Counter int %d\nframes 1\nprint protagonist\n' $count; done
        echo "run 100000"
    } >"$data/script"
    : >"$data/frames"
    "$drive" --data "$data" "$data/script" >"$data/frames" &
    while (($(wc -l <"$data/frames") < wanted)); do kill -0 $!; done
    kill -KILL $!
    wait $! || true

    finished=$(wc -l <"$data/frames")
    stored=$("$drive" --data "$data" - <<<"print prefs" | grep -oP '"Counter":\K\d+')
    echo "$finished frames finished, $stored stored"
    ((stored >= finished && stored <= finished + 1))
done

# Killed at random moments of random play, the store must open undamaged, and the game go on from it. What it holds is
# the play's own business: a new game may have cleared it.
RANDOM=12
rm -rf "${data:?}"/*
for round in {1..5}; do
    printf "scene SchoolScene\nmonkey 6000\n" | "$drive" --data "$data" --seed $RANDOM - 2>/dev/null &
    sleep "$((1 + RANDOM % 3)).$((RANDOM % 10))"
    kill -KILL $!
    wait $! 2>/dev/null || true
    "$drive" --data "$data" - <<<$'print prefs\nmonkey 5' >/dev/null 2>"$data/log" || { grep -v '^info' "$data/log"; exit 1; }
    if grep -i damaged "$data/log" || compgen -G "$data/*.damaged"; then exit 1; fi
    echo "killed in round $round, and went on"
done
