#!/usr/bin/env bash
# music.sh SCORE NAME SOUND_FONT OUTPUT: records one piece from an ABC score. docs/sound.md explains the variants.
set -euo pipefail
score=$1 name=$2 sound_font=$3 output=$4
rate=32000 tail_seconds=3 loudness_db=-19
mkdir -p "$(dirname "$output")"

# "% variants TABLE" borrows the lines of TABLE.variants, whose names then follow the score's own.
sources=("$score") variant_name=$name
table=$(sed -n 's/^% variants  *//p' "$score")
if [[ -n $table ]]; then
    sources+=("$(dirname "$score")/$table.variants")
    variant_name=${name#"$(basename "$score" .abc)"_}
fi

# Several checkouts can share their recordings through this folder.
if [[ -n ${ZELVIRE_BAKE_CACHE:-} ]]; then
    mkdir -p "$ZELVIRE_BAKE_CACHE"
    cached=$ZELVIRE_BAKE_CACHE/$name-$(cat "${sources[@]}" "$0" | sha1sum | cut -c1-16).ogg
    if [[ -f $cached ]]; then exec cp "$cached" "$output"; fi
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "% variant NAME: key Dm | programs 1=48 2=- | effects lowpass 900"
variant=$(sed -n "s/^% variant  *$variant_name *: */|/p" "${sources[@]}")
setting() { sed -n "s/.*| *$1  *\([^|]*\).*/\1/p" <<<"$variant" | sed 's/ *$//'; }

# Lines keep their numbers, so that abc2midi's complaints point into the score.
awk -v key="$(setting key)" -v mode="$(setting mode)" \
    -v programs="$(setting programs)" -v transpose="$(setting transpose)" '
    BEGIN { count = split(programs, pairs, " "); for (i = 1; i <= count; i++) { split(pairs[i], p, "="); program[p[1]] = p[2] } }
    /^V:/ { voice = $1; sub(/^V:/, "", voice) }
    /^K:/ && key != "" { $0 = "K:" key }
    /^K:/ && mode != "" { match($0, /^K: *[A-G][#b]?/); $0 = substr($0, 1, RLENGTH) mode }
    /^K:/ && transpose != "" { $0 = $0 " transpose=" transpose }
    /^%%MIDI (program|channel 10)/ && program[voice] == "-" { $0 = "%%MIDI beat 0 0 0 1" }
    /^%%MIDI (beat [^0]|control 7)/ && program[voice] == "-" { $0 = "%" }
    /^%%MIDI program/ && program[voice] != "" { $0 = "%%MIDI program " program[voice] }
    { print }' "$score" >"$work/score.abc"

abc2midi "$work/score.abc" -o "$work/score.mid" >"$work/complaints" 2>&1 || true
if grep -qE '^(Error|Warning)' "$work/complaints" || [[ ! -f $work/score.mid ]]; then
    sed -nE "s|^(Error\|Warning) in line-char ([0-9]+)-[0-9]+ *:|$score:\2:|p; t; s|^(Error\|Warning)|$score:1: &|p" \
        "$work/complaints" >&2
    exit 1
fi

# The length is a whole number of beats, whatever still rings after the last one.
seconds=$(mftext "$work/score.mid" | awk '
    /division=/ { sub(/.*division=/, ""); ticks_per_beat = $1 }
    /^Time=/ { time = substr($1, 6) + 0; if (time > last) last = time }
    /Tempo, micro/ { sub(/.*=/, ""); elapsed += (time - changed) * tempo; changed = time; tempo = $1 }
    END { half = ticks_per_beat / 2; last = int(last / half + 0.5) * half
          printf "%.5f", (elapsed + (last - changed) * tempo) / ticks_per_beat / 1e6 }')

fluidsynth -niq -r $rate -O float -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 -o synth.chorus.active=0 \
    -F "$work/raw.wav" "$sound_font" "$work/score.mid" >/dev/null 2>&1
read -ra effects <<<"$(setting effects)"
sox -V1 -R "$work/raw.wav" "$work/full.wav" pad 0 $tail_seconds "${effects[@]}" rate $rate

if grep -q '^% once' "$score"; then
    sox -V1 "$work/full.wav" "$work/piece.wav" trim 0 "$(awk "BEGIN { print $seconds + $tail_seconds }")" fade 0 -0 1
else
    # What rings past the end is laid over the start, so that the loop has no seam.
    sox -V1 "$work/full.wav" "$work/tail.wav" trim "$seconds" $tail_seconds fade 0 -0 1
    sox -V1 -m -v 1 "$work/full.wav" -v 1 "$work/tail.wav" "$work/piece.wav" trim 0 "$seconds"
fi

gain=$(sox "$work/piece.wav" -n stats 2>&1 | awk -v wanted=$loudness_db '
    /^Pk lev dB/ { peak = $4 } /^RMS lev dB/ { rms = $4 }
    END { gain = wanted - rms; print (peak + gain > -1) ? -1 - peak : gain }')
sox -V1 -R "$work/piece.wav" -b 16 "$work/even.wav" gain "$gain"
oggenc -Q -q 2 -s 1 -o "$work/piece.ogg" "$work/even.wav"
if [[ -n ${cached:-} ]]; then cp "$work/piece.ogg" "$cached.$$" && mv "$cached.$$" "$cached"; fi
mv "$work/piece.ogg" "$output"
