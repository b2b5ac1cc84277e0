# Sourced by a playthrough of players' scripts: a fresh data folder in $data, gone at exit, with the scripts' folder
# $scripts and its folder of scene-entry scripts made.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
scripts=$data/assets/PoseMode/Cutscenes
mkdir -p "$scripts/ModScript"
