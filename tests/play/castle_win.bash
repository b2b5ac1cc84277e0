# Sourced by the playthroughs that win the castle game. castle_win SHOTS prints the steps from her room at night, by
# the console, through a candlestick, the zombies, the witch and her wall, the jars and the lord, to the win's title
# and back home; the pictures go into SHOTS.

# Every foe is fought with `fight`, which whips what comes near in the halls, and fights the lord by what he does.

# lord_dialogue: from the arena's first line, the six lines read on to the fight. The lord drinks, and tosses his glass
# down to shatter on the floor of the arena.
lord_dialogue() {
    for ((line = 0; line < 6; ++line)); do printf 'run 1.2\npress A\n'; done
    printf 'until object "GlassShards(Clone)" 12\nrun 8\n'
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
    lord_dialogue
    cat <<SCRIPT
shot $shots/castle_lord.png
fight 9
shot $shots/castle_fight.png
fight 240
until scene ZelvaniaTitleScene 30
expect pref DraculaDefeated 1
# The title marks the task done as it starts.
until pref TaskStatus_14 2 1
until text "The Lord of the Keep has fallen." 6
press B
until text "Disc error" 2
run 1
press A
until scene HomeScene 3
until pref DraculaDefeated 0 12
expect pref TaskStatus_14 2
SCRIPT
}
