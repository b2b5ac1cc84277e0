#!/bin/bash
# Damaged files of the player's give way to the game's own: the title keeps its menu, the school its paths, and each
# damaged file is named on a card.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$data"/assets/{nav,clips,fonts,shaders}
head -c 4000 /dev/urandom >"$data/assets/nav/school.nav"
head -c 3000 "$build/assets/clips/clips.bin" >"$data/assets/clips/clips.bin"
head -c 5000 "$build/assets/fonts/Mplus2-Bold.otf" >"$data/assets/fonts/Mplus2-Bold.otf"
echo 'void main() { not a shader }' >"$data/assets/shaders/mesh.frag"

shot=$data/shot.png
"$build/zelvire-drive" --data "$data" - <<DRIVE
scene TitleScene
until text "Your file fonts/Mplus2-Bold.otf is damaged, so the game uses its own." 10
scene SchoolScene
shot $shot
until text "Your file nav/school.nav is damaged, so the game uses its own." 10
walk "Kitchen Knife"
DRIVE
