#!/bin/bash
# Players' scene-entry scripts start in the scenes they are named for: the welcome script once a run, in its first
# scene; the school's "zel" and its own script on the protagonist, "zel" first; a scene without the shrine hosts its
# script on the editor's own object. A fresh folder gets its settings file, which is never written again.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
scripts=$data/assets/PoseMode/Cutscenes/ModScript
mkdir -p "$scripts"
for name in welcome zel SchoolScene TitleScene; do printf 'label:%s\r\nWait:30\r\n' "$name" >"$scripts/$name.txt"; done

out=$("$build/zelvire-drive" --data "$data" - <<'DRIVE'
scene TitleScene
run 0.2
print scripts
scene SchoolScene
run 0.5
print scripts
DRIVE
)
echo "$out"
title=$(sed -n 1p <<<"$out")
school=$(sed -n 2p <<<"$out")
fail() { echo "FAILED: $*" >&2; exit 1; }
[[ $title == '[{"host":"PoseMod","first":"label:welcome","line":1,"running":true},{"host":"PoseMod","first":"label:TitleScene","line":1,"running":true}]' ]] ||
    fail "the title's scripts"
[[ $school == '[{"host":"ZelvireChan","first":"label:zel","line":1,"running":true},{"host":"ZelvireChan","first":"label:SchoolScene","line":1,"running":true}]' ]] ||
    fail "the school's scripts"

settings=$data/assets/PoseMode/Settings.txt
[[ $(cat -A "$settings") == $'UsePhoneMenu:false$\nCustomBackground:$\n$' ]] || fail "a fresh settings file"
for folder in Cutscenes/ModScript Plugins Sounds Poses Saves Phone; do
    [[ -d $data/assets/PoseMode/$folder ]] || fail "the folder $folder"
done
printf 'UsePhoneMenu:true\nCustomBackground:desk.png\n' >"$settings"
"$build/zelvire-drive" --data "$data" - >/dev/null <<'DRIVE'
scene TitleScene
run 0.2
DRIVE
[[ $(cat "$settings") == $'UsePhoneMenu:true\nCustomBackground:desk.png' ]] || fail "the player's settings kept"
echo "entry scripts: 1 passed, 0 failed"
