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
