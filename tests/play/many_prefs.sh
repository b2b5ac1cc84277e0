#!/bin/bash
# Printing the store takes time in proportion to its keys: 300,000 of them once took minutes.
set -euo pipefail
drive=$1/zelvire-drive
keys=300000
printed=$({
    for ((key = 0; key < keys; ++key)); do echo "pref Key$key int $key"; done
    echo "print prefs"
} | timeout 30 "$drive" -)
grep -q '"Key299999":299999[,}]' <<<"$printed"
(($(grep -o '"Key' <<<"$printed" | wc -l) == keys))
