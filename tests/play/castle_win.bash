# Sourced by the playthroughs that win the castle game. castle_win SHOTS prints the steps from her room at night, by
# the console, through a candlestick, the zombies, the witch and her wall, the jars and the lord, to the win's title
# and back home; the pictures go into SHOTS.

# The halls are fought with `fight`, which whips what comes near. The lord, who comes and goes above her, is
# fought by jumping and lashing to either side in turn: jump_lash SIDE (-1 left, 1 right) cracks the whip near the
# top of a jump, at the height of his head, and the jumping keeps her clear of much of his fire.
jump_lash() {
    printf 'axis VaniaHorizontal %s\nframes 1\naxis VaniaHorizontal 0\n' "$1"
    printf 'press VaniaJump\nrun 0.12\npress VaniaAttack\nrun 0.6\n'
}

castle_win() {
    local shots=$1
    cat <<SCRIPT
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
fight 5 43
until object "DestroyedCandlestick(Clone)" 1

# The zombies rise beside her a second apart: she holds her ground and whips them as they come, for the experience.
fight 36
shot $shots/castle_zombies.png
# Only beaten zombies give experience, and she has gone up from level 1.
expect not text "1"

# On to the witch, whose wall stands until she falls, and past it.
fight 120 9.5
shot $shots/castle_witch.png
expect not object "WitchWall"

# Up the ledges to the upper floor, and along it through the jars.
axis VaniaHorizontal -1
run 1
SCRIPT
    for ((jump = 0; jump < 5; ++jump)); do printf 'press VaniaJump\nrun 0.7\n'; done
    cat <<SCRIPT
axis VaniaHorizontal 0
fight 60 -28
expect not object "Jar"
axis VaniaHorizontal -1
until text "Every lantern in this hall" 8
axis VaniaHorizontal 0
SCRIPT
    for ((line = 0; line < 6; ++line)); do printf 'run 1.2\npress A\n'; done
    # The lord drinks, and tosses his glass down to shatter on the floor of the arena.
    cat <<SCRIPT
until object "GlassShards(Clone)" 12
run 8
shot $shots/castle_lord.png
SCRIPT
    for ((round = 0; round < 60; ++round)); do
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
