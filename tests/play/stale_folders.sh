#!/bin/bash
# A driver that was killed leaves its temporary folder; the next one clears it, but never the folder of one that runs.
set -euo pipefail
drive=$1/zelvire-drive
TMPDIR=$(mktemp -d)
export TMPDIR
trap 'kill $running 2>/dev/null || true; rm -rf "$TMPDIR"' EXIT

locked() { compgen -G "$TMPDIR/zelvire-drive-*/lock" | wc -l; }
wait_for_locks() {
    for _ in {1..300}; do (($(locked) == $1)) && return; sleep 0.1; done
    echo "no driver's folder with a lock in $TMPDIR"
    return 1
}

printf 'scene SchoolScene\nrun 100000\n' | "$drive" - 2>/dev/null &
running=$!
wait_for_locks 1
live=$(dirname "$TMPDIR"/zelvire-drive-*/lock)

printf 'scene SchoolScene\nrun 100000\n' | "$drive" - 2>/dev/null &
killed=$!
wait_for_locks 2
kill -KILL $killed
wait $killed 2>/dev/null || true

"$drive" - <<<"print prefs" >/dev/null
[[ -d $live ]]
(($(compgen -G "$TMPDIR/*" | wc -l) == 1))
