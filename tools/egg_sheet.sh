#!/usr/bin/env bash
# egg_sheet.sh [OUT.png]: puts on each of her hidden looks in the school, from the front and from behind, side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-egg_looks.png}
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

# Key, then caption; the same as the menu's rows.
looks=("N=Her own uniform" "P=Old Soldier" "Z=The Tall Quiet" "B=Back-Alley Captain" "C=Frost Sprite" "H=Ink Rage"
    "T=Giant Hunter" "G=Blaze Brigade" "K=Big Heads" "L=The Agent" "F=Racer" "X=One-Eyed Girl" "O=Plain Hero"
    "U=Bone Jester" "Y=Steel Shinobi" "E=Moth Witch" "Q=Star Diver" "V=Long Skirt" "6=Blade Hair" "7=Wind Dancer"
    "Keypad 5=Sleepy Pinafore" "8=The Boy" "9=The Idol" "0=Night Witch" "Keypad 4=Band Jacket" "N=Bath Robe"
    # The drama club's costume rack, used that many times.
    "@1=Courier" "@2=Baker" "@3=Stage Knight" "@4=Gardener" "@5=Shrine Keeper" "@6=Drummer" "@7=Detective"
    "@8=Librarian")
script=$shots/looks.drive
tiles=()
for i in "${!looks[@]}"; do
    key=${looks[$i]%%=*}
    caption=${looks[$i]#*=}
    {
        echo "pref LateForSchool int 1"
        echo "scene SchoolScene"
        echo "run 1"
        echo "place \"ZelvireChan\" -9 0 -83 0"
        echo "run 0.3"
        # The first picture is her before any look.
        if [[ $key == @* ]]; then
            echo "down LB"
            echo "walk \"TakeOver\""
            echo "up LB"
            for ((use = 0; use < ${key#@}; use++)); do
                echo "face \"TakeOver\""
                echo "hold A 0.7"
                echo "run 1.3"
            done
            echo "place \"ZelvireChan\" -9 0 -83 0"
        elif ((i > 0)); then
            echo "key Slash"
            echo "run 0.1"
            echo "key \"$key\""
        fi
        echo "run 1.5"
        echo "deactivate \"HudLayer\""
        echo "deactivate \"HeartbeatCamera\""
        echo "look at \"ZelvireChan\" 0.45 0.05 2.6"
        echo "shot $shots/$i-front.png"
        echo "look at \"ZelvireChan\" -0.5 0.05 -2.6"
        echo "shot $shots/$i-back.png"
    } >>"$script"
    tiles+=("$shots/$i-front.png=$caption" "$shots/$i-back.png=")
done
build/zelvire-drive --size 300x520 "$script"
build/zelvire-sheet tile --columns 18 -o "$out" "${tiles[@]}"
echo "$out"
