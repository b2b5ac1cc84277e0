#!/bin/bash
# A player's script arms a key; its press starts the finale in the school: her sanity gone, the atmosphere stored at
# -90, spheres and chasers out, and the game ends when a chaser reaches her.
set -euo pipefail
build=$1
source "$(dirname "$0")/players_folder.bash"
printf 'Key:F:finale:true\r\n' >"$scripts/ModScript/zel.txt"
printf 'LoadLevel:Final\r\n' >"$scripts/finale.txt"

"$build/zelvire-drive" --data "$data" - <<'DRIVE'
scene SchoolScene
run 1
expect not object "InvertedSphere(Clone)"
expect not quit
key F
run 1
expect scene SchoolScene
expect sanity 0
expect pref SchoolAtmosphere -90
expect object "InvertedSphere(Clone)"
expect object "Daz-idoz"
expect not quit
until quit 120
DRIVE
echo "script finale: 1 passed, 0 failed"
