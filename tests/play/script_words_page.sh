#!/usr/bin/env bash
# The players' page of script words is the game's own table; regenerate it with tools/script_words.
set -euo pipefail
page="$(dirname "$0")/../../docs/script-words.md"
if ! diff -u "$page" <("$1/zelvire-drive" --script-words); then
    echo "docs/script-words.md is stale: run tools/script_words" >&2
    exit 1
fi
