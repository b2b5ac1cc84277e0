#!/bin/bash
# The castle's lord fought by `fight` at her weakest, for a few seeds: the developer key takes her straight to his arena
# at level 1, where each lash takes only a twentieth of his health, so she must dodge his fire for many rounds.
set -euo pipefail
drive=$1/zelvire-drive
source "$(dirname "$0")/castle_win.bash"

for seed in 1 2 3; do
    {
        cat <<'SCRIPT'
scene ZelvaniaScene
run 4.5
key 2
until text "Every lantern in this hall" 8
SCRIPT
        lord_dialogue
        cat <<'SCRIPT'
fight 300
until scene ZelvaniaTitleScene 30
expect pref DraculaDefeated 1
SCRIPT
    } | "$drive" --seed "$seed" - || { echo "The lord was not beaten with seed $seed"; exit 1; }
done
