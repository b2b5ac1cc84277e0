#!/usr/bin/env bash
# The programs and bakers refuse bad input with the right status and a message that says where it is.
build=$1 root=$(dirname "$0")/../..
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# refuses STATUS TEXT COMMAND...
refuses() {
    local output status
    output=$("${@:3}" 2>&1)
    status=$?
    if [[ $status != "$1" || $output != *"$2"* ]]; then
        echo "${*:3}: expected status $1 and \"$2\", got $status and: $output"
        failed=1
    fi
}
drive() { printf '%s\n' "$@" | "$build/zelvire-drive" -; }

refuses 0 '{"Day":2,"Mood":0.1}' drive 'pref Mood float 0.1' 'pref Day int 2' 'expect pref Mood 0.1005' 'print prefs'
refuses 1 'line 2' drive 'pref Day int 2' 'expect not pref Day 2'
refuses 0 '{"current":2,"stages":[0,1,0,0,0,0],"unlocked":[false,true,false,false,false,false],"step":"Take Vovov' \
    drive 'pref SchemeStage_2 int 1' 'pref SchemeUnlocked_2 int 1' 'pref CurrentScheme int 2' 'scene SchoolScene' 'print schemes'
refuses 1 'there is no object "Student_17 (Vovov Nelira)/Tiara"' \
    drive 'scene SchoolScene' 'run 0.5' 'print object "Student_17 (Vovov Nelira)/Ring"' 'print object "Student_17 (Vovov Nelira)/Tiara"'
refuses 1 'no scene named' drive 'scene Nowhere'
refuses 2 'line 3' drive '# a comment' 'expect pref Absent' 'run soon'
refuses 2 'line 1' drive 'press A twice'
refuses 2 '--size' "$build/zelvire-drive" --size big /dev/null
refuses 1 "can't be written" "$build/zelvire-drive" --data /dev/null/data /dev/null
refuses 1 'No display' env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$build/zelvire" --data "$work/data"

printf 'sound click\n  sine 440 fro 1\n' >"$work/bad.sounds"
refuses 1 'bad.sounds:2:' "$build/zelvire-bake-sounds" "$work" "$work/bad.sounds"
printf 'X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|\n' >"$work/bad.abc"
refuses 1 'bad.abc:5:' bash "$root/tools/bake/music.sh" "$work/bad.abc" bad none "$work/bad.ogg"
printf '<svg>\n\n<g></svg>' >"$work/bad.svg"
refuses 1 'bad.svg:3:' sh "$root/tools/bake/art.sh" picture "$work/bad.svg" "$work/bad.png"
printf '\n<svg width="8" height="8" data-border="4"/>' >"$work/bad.svg"
refuses 1 'bad.svg:2:' sh "$root/tools/bake/art.sh" index "$work" "$work/sprites.txt"
exit $failed
