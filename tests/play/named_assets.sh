#!/bin/bash
# Every clip, sound and sprite that the code names whole must exist, whether or not some play reaches it. Names that are
# put together in play are counted there, by the other scripts.
set -euo pipefail
drive=$1/zelvire-drive
src=$(dirname "$0")/../../src

# named CALLS: the names given whole to those calls.
named() { grep -rhoP "\b(?:$1)\(\"\K[A-Za-z0-9_/]+(?=\"\s*[,)])" "$src" | sort -u; }
expect_all() { sed "s/.*/expect $1 \"&\"/"; }

script=$(
    named 'PlaySound|PlayOneShot|AudioClip::Named' | expect_all sound
    named 'PlayThrough|PlayExpression|CrossFade|Restart|Stride|Blend|Overlay' | expect_all clip
    # A student's clip is a boy's, or a girl's with a prefix.
    named 'ClipFor' | sed 'p; s/^/f02_/' | expect_all clip
    # Sound sources and animations both play.
    named 'Play' | while read -r name; do
        printf 'expect clip "%s"\n' "$name" | "$drive" - >/dev/null 2>&1 || printf 'expect sound "%s"\n' "$name"
    done
    named 'Sprite|SetSpriteName' | expect_all sprite
)
(($(wc -l <<<"$script") > 150))
"$drive" - <<<"$script"
