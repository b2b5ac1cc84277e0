#!/bin/bash
# Random play fails when she has no control for a minute, but not while the player wanders her phone's menus.
set -euo pipefail
drive=$1/zelvire-drive
phone_up='scene HomeScene
run 2
press Start
run 2'

"$drive" - <<<"$phone_up
monkey 70 menus"

if log=$("$drive" - 2>&1 <<<"$phone_up
switch off \"PauseScreen\"
monkey 70 menus"); then
    echo "a phone that no longer works passed as control"
    exit 1
fi
grep -q "she has had no control for 60 s" <<<"$log"

# Play that ends while she waits goes on until the minute is up, so a shorter spell can't hide it.
if "$drive" - <<<"$phone_up
switch off \"PauseScreen\"
monkey 20 menus" 2>/dev/null; then
    echo "a short spell of play ended without control and passed"
    exit 1
fi

# The castle game's heroine is watched too: a title card that never lets her go holds her still for good.
if log=$("$drive" - 2>&1 <<<'scene ZelvaniaScene
switch off "IntroCard"
monkey 70 menus'); then
    echo "the castle game's heroine, held still for good, passed"
    exit 1
fi
grep -q "she has had no control for 60 s, in ZelvaniaScene" <<<"$log"
