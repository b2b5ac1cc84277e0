#!/bin/bash
# Loading the school again and again, drawn and with everyone there, holds no more than its first loads did. The
# allocator's own count is compared, since the resident size wanders by more than such growth; and the least of three
# loads, since the graphics driver's buffers in flight come and go. The software rasteriser draws on this thread alone,
# or what its threads hold at a moment would wander with the machine's load.
set -euo pipefail
drive=$1/zelvire-drive
loads=9
# In megabytes, for what the graphics driver's caches may still learn.
margin=3

heap=$({
    echo "pref HighPopulation int 1"
    for ((load = 0; load < loads; load++)); do printf 'scene SchoolScene\nrun 0.2\nprint stats\n'; done
} | LP_NUM_THREADS=0 "$drive" --draw - | grep -o '"heap_mb":[0-9.]*' | cut -d: -f2)
[[ $(wc -l <<<"$heap") -eq $loads ]]
least() { sed -n "$1p" <<<"$heap" | sort -g | head -1; }
early=$(least 2,4)
late=$(least $((loads - 2)),${loads})
printf 'Held after loads 2 to 4: %.1f MB; after loads %d to %d: %.1f MB\n' "$early" $((loads - 2)) $loads "$late"
# Under the sanitizers the game allocates beside the allocator that is asked, which then counts next to nothing.
if awk -v held="$early" 'BEGIN { exit !(held < 100) }'; then
    echo "The allocator does not count the game's memory here."
    exit 77
fi
awk -v early="$early" -v late="$late" -v margin="$margin" \
    'BEGIN { if (late - early > margin) { printf "It grew by %.1f MB, more than %d.\n", late - early, margin; exit 1 } }'
