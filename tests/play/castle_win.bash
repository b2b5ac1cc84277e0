# Sourced by the playthroughs that win the castle game. castle_win SHOTS prints the steps from her room at night, by
# the console, through a candlestick, the zombies, the witch and her wall, the jars and the lord, to the win's title
# and back home; the pictures go into SHOTS.

# vania_face SIDE: turns her without a step worth the name (-1 left, 1 right).
vania_face() { printf 'axis VaniaHorizontal %s\nframes 1\naxis VaniaHorizontal 0\n' "$1"; }
lash() { printf 'press VaniaAttack\nrun %s\n' "${1:-0.45}"; }
# brawl ROUNDS: lashes to both sides, for foes that come from either.
brawl() { for ((round = 0; round < $1; ++round)); do vania_face 1; lash; vania_face -1; lash; done; }
# jump_lash SIDE: the whip cracks near the top of a jump, at the height of the lord's head.
jump_lash() { vania_face "$1"; printf 'press VaniaJump\nrun 0.12\n'; lash 0.6; }

castle_win() {
    local shots=$1
    cat <<'SCRIPT'
axis Horizontal -1
until text "Play Games" 3
run 0.2
axis Horizontal 0
press A
until text "Zelvania" 3
run 1
press A
until scene ZelvaniaTitleScene 6
run 0.2
press A
until text "Start" 2
run 1
press A
until scene ZelvaniaScene 3

# The title card, then the first candlestick.
run 4.5
axis VaniaHorizontal -1
run 0.85
axis VaniaHorizontal 0
press VaniaAttack
until object "DestroyedCandlestick(Clone)" 1
run 0.5
SCRIPT
    brawl 40
    cat <<SCRIPT
shot $shots/castle_zombies.png
# Only beaten zombies give experience, and she has gone up from level 1.
expect not text "1"
SCRIPT
    for ((step = 0; step < 8; ++step)); do
        printf 'axis VaniaHorizontal -1\nrun 0.6\naxis VaniaHorizontal 0\n'
        lash
        vania_face 1
        lash
        vania_face -1
    done
    # On to the witch by short steps, whipping ahead at her and behind at what comes after.
    for ((step = 0; step < 36; ++step)); do
        printf 'axis VaniaHorizontal -1\nrun 0.05\naxis VaniaHorizontal 0\n'
        vania_face -1
        lash
        vania_face 1
        lash
    done
    cat <<SCRIPT
shot $shots/castle_witch.png
print object "ZelmontChan"
expect not object "WitchWall"

# Up the ledges to the upper floor, and along it through the jars.
axis VaniaHorizontal -1
run 1
SCRIPT
    for ((jump = 0; jump < 5; ++jump)); do printf 'press VaniaJump\nrun 0.7\n'; done
    for ((step = 0; step < 24; ++step)); do
        printf 'axis VaniaHorizontal -1\nrun 0.25\naxis VaniaHorizontal 0\n'
        lash 0.5
    done
    cat <<'SCRIPT'
expect not object "Jar"
axis VaniaHorizontal -1
until text "Every lantern in this hall" 8
axis VaniaHorizontal 0
SCRIPT
    for ((line = 0; line < 6; ++line)); do printf 'run 1.2\npress A\n'; done
    # The lord drinks, and tosses his glass down to shatter on the floor of the arena.
    printf 'until object "GlassShards(Clone)" 12\nrun 8\nshot %s/castle_lord.png\n' "$shots"
    for ((round = 0; round < 40; ++round)); do
        jump_lash -1
        jump_lash 1
        ((round != 6)) || echo "shot $shots/castle_fight.png"
    done
    cat <<'SCRIPT'
until scene ZelvaniaTitleScene 30
expect pref DraculaDefeated 1
expect pref TaskStatus_14 2
until text "The Lord of the Keep has fallen." 3
press B
until text "Disc error" 2
run 1
press A
until scene HomeScene 3
until pref DraculaDefeated 0 12
expect pref TaskStatus_14 2
SCRIPT
}
