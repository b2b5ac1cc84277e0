#!/bin/bash
# Every scene of the game, loaded, drawn and played at random a while: none may count a failure, a missing asset or an
# unwired reference. The driver's exit status says so, and names the culprit.
set -euo pipefail
drive=$1/zelvire-drive
scenes=$(grep -oP '^\s*\{"\K\w+Scene(?=")' "$(dirname "$0")/../../src/app/scene_list.cpp")
(($(wc -l <<<"$scenes") > 20))

for scene in $scenes; do
    if ! log=$(printf 'scene %s\ndraw on\nrun 1\ndraw off\nmonkey 20\n' "$scene" | "$drive" --seed 3 - 2>&1 >/dev/null); then
        echo "In $scene:"
        grep -v '^info' <<<"$log"
        exit 1
    fi
done
