#!/bin/bash
# The editor's menu walked by keys to each of its pages in the real school (editor_menu.keys), with a cutscene and a
# mesh file in the players' folder for its file lists. The pictures go to /tmp/shots/editor_menu/.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$data/assets/PoseMode/Cutscenes" "$data/assets/PoseMode/3DMeshes" /tmp/shots/editor_menu
printf 'label:wave\r\nWait:600\r\n' >"$data/assets/PoseMode/Cutscenes/wave.txt"
printf 'o lantern\n' >"$data/assets/PoseMode/3DMeshes/lantern.obj"

out=$("$build/zelvire-drive" --data "$data" "$(dirname "$0")/editor_menu.keys")
echo "$out"
fail() { echo "FAILED: $*" >&2; exit 1; }
grep -q '"host":"ZelvireChan","first":"label:wave"' <<<"$out" || fail "the cutscene page started no script on her"
[[ -f $data/assets/PoseMode/Poses/Pose_0.txt ]] || fail "no pose was saved"
[[ -f $data/assets/PoseMode/save_0.txt ]] || fail "no scene was saved"
