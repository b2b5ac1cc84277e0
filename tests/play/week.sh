#!/bin/bash
# Monday to Thursday from the gate, played at random with the clock hurried on between spells: every scheduled event
# that is armed on the morning of its day starts, and every one that starts has ended by the time the school day is
# over. DAYS="4" plays only Thursday.
set -euo pipefail
drive=$1/zelvire-drive
spells=32

day_script() {
    printf 'pref Weekday int %d\nscene SchoolScene\nframes 1\nprint events\n' "$1"
    for ((spell = 0; spell < spells; spell++)); do
        printf 'monkey 2\npress B\npress B\ntimescale 25\n'
        printf 'run 1\nprint events\n%.0s' {1..10}
        printf 'timescale 1\n'
    done
}

for day in ${DAYS:-1 2 3 4}; do
    if ! events=$(day_script "$day" | "$drive" --seed "$day" - 2>"${TMPDIR:-/tmp}/week_$day.log"); then
        echo "On day $day:"
        grep -v '^info' "${TMPDIR:-/tmp}/week_$day.log" | tail -5
        exit 1
    fi
    # One "node status" pair a line, in the order printed; an empty list (another scene) ends the school day.
    grep -o '"node":"[^"]*","phase":-\?[0-9]*,"status":"[a-z]*"\|^\[\]$' <<<"$events" |
        sed 's/"node":"\([^"]*\)".*"status":"\([a-z]*\)"/\1 \2/' |
        awk -v day="$day" '
            $0 == "[]" { left = 1; next }
            left { next }
            !($1 in first) { first[$1] = $2 }
            { last[$1] = $2; if ($2 == "running") ran[$1] = 1 }
            END {
                bad = 0
                for (e in first) {
                    armed = first[e] == "armed" || first[e] == "running"
                    if (armed && !(e in ran)) { printf "day %d: %s was armed and never ran\n", day, e; bad = 1 }
                    if ((e in ran) && last[e] != "over") { printf "day %d: %s did not end (%s)\n", day, e, last[e]; bad = 1 }
                }
                n = 0
                for (e in ran) { names = names " " e; n++ }
                printf "day %d: %d events ran and ended:%s\n", day, n, names
                exit bad
            }'
done
