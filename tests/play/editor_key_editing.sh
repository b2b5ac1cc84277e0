#!/bin/bash
# Key editing, by keys: Ravoza chosen from the editor's list and held in edit mode, key editing switched on for him
# from the Advanced Edit page, his figure chosen with 1 and bowed forward with six releases of 5, then 3 ending it;
# the free camera looks at the bow from his side. SHOTS=DIR keeps the pictures.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
shots=${SHOTS:-$data}
fail() { echo "FAILED: $*" >&2; exit 1; }

out=$({
    cat "$(dirname "$0")/editor_readouts.part"
    cat <<DRIVE
tap down
tap down
press A
until text "Fly with Camera" 1
# Edit Characters, Select a Character, the third shown: Ravoza.
tap down
press A
until text "Select a Character" 1
press A
until text "1- Ravoza Elumi" 1
tap down
tap down
tap down
press A
until text "Edit Pose / Animation" 1
tap down
press A
until text "Edit Mode : False" 1
tap down
tap down
press A
until text "Edit Mode : True" 1
# Back twice, then Advanced Edit and Old Edit System.
tap up
press A
until text "Place Character" 1
press A
until text "Fly with Camera" 1
tap down
tap down
press A
until text "Old Edit System" 1
expect text "Student_1 (Ravoza Elumi)"
tap down
press A
run 0.2
key X
run 0.5
expect text "[] 0"
key 1
run 0.2
print texts
key 5
key 5
key 5
key 5
key 5
key 5
run 0.2
print texts
# The free camera, to his side.
key X
until text "Fly with Camera" 1
tap up
press A
run 0.3
key D 0.1
mouse -120 0
run 0.5
shot $shots/key_editing_bow.png
press B
run 0.2
key 3
run 0.2
print texts
DRIVE
} | "$build/zelvire-drive" --data "$data" -) || fail "the drive"
echo "$out"
chosen=$(sed -n 1p <<<"$out")
bowed=$(sed -n 2p <<<"$out")
ended=$(sed -n 3p <<<"$out")
jq -e 'index("[] 1") as $at | $at != null and .[$at + 1] == "Character" and .[$at + 2] == "rx 0"' <<<"$chosen" >/dev/null ||
    fail "1 chooses his figure: $chosen"
# Six steps of 0.05 on the quaternion's x, which the engine keeps whole: (0.3, 0, 0, 1) made unit.
jq -e 'index("[] 1") as $at | .[$at + 2] | startswith("rx 0.290")' <<<"$bowed" >/dev/null || fail "5 bows him: $bowed"
jq -e 'any(startswith("[] ")) | not' <<<"$ended" >/dev/null || fail "3 ends the key editing: $ended"
echo "editor key editing: 1 passed, 0 failed"
