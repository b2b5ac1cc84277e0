#!/bin/bash
# Both lessons of a day seat at least fifteen pupils in every classroom; her empty desk in 2-1 is the fifteenth.
set -euo pipefail
drive=$1/zelvire-drive

lessons=$("$drive" - <<'SCRIPT'
scene SchoolScene
# The clock waits at the bell for her to come to class.
until clock 08:30 900
run 20
print students
clock 13:25
until clock 13:45 300
print students
SCRIPT
)

# Classrooms lie 22 to 36 m either side of the middle, between z -5 and 5, one a floor.
count='[.[] | select(.staff | not) | select(.alive) | select(.action == "SitAndTakeNotes" and .distance < 0.5)
        | .position as [$x, $y, $z] | select($z > -5 and $z < 5 and ($x | fabs) > 22 and ($x | fabs) < 36)
        | "\(($y / 4 | round) + 1)-\(if $x < 0 then 1 else 2 end)"] | group_by(.) | map({(.[0]): length}) | add'
failed=0
while read -r students; do
    seated=$(jq -c "$count" <<<"$students")
    echo "$seated"
    for room in 1-1 1-2 2-1 2-2 3-1 3-2; do
        need=15
        [[ $room == 2-1 ]] && need=14
        if (($(jq ".\"$room\" // 0" <<<"$seated") < need)); then
            echo "classroom $room seats fewer than $need pupils"
            failed=1
        fi
    done
done <<<"$lessons"
((failed == 0))
