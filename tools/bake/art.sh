#!/bin/sh
# Bakes drawings. Mistakes are reported as FILE:LINE.
#   art.sh picture IN.svg OUT.png
#   art.sh index SPRITE_FOLDER OUT.txt    one line a sprite: name path width height left top right bottom
set -eu

picture() {
    if ! complaint=$(rsvg-convert -o "$2" "$1" 2>&1); then
        line=$(printf '%s' "$complaint" | sed -n 's/.* on line \([0-9]*\).*/\1/p' | head -n 1)
        rm -f "$2"
        echo "$1:${line:-1}: error: $complaint" >&2
        exit 1
    fi
}

index() {
    find "$1" -name '*.svg' | LC_ALL=C sort | awk -v folder="$1/" -v largest=1024 '
        function fail(message) {
            printf "%s:%d: error: %s\n", file, line, message > "/dev/stderr"
            failed = 1
        }
        function attribute(name) {
            if (!match(tag, "[ \t]" name "=\"[^\"]*\"")) return ""
            return substr(tag, RSTART + length(name) + 3, RLENGTH - length(name) - 4)
        }
        {
            file = $0; tag = ""; line = 0
            while (tag !~ />/ && (getline text < file) > 0) {
                if (tag != "") { tag = tag " " text; continue }
                line++
                if (match(text, /<svg/)) tag = substr(text, RSTART)
            }
            close(file)
            sub(/>.*/, "", tag)

            path = substr(file, length(folder) + 1); sub(/\.svg$/, "", path)
            name = path; sub(/.*\//, "", name)
            width = attribute("width"); height = attribute("height"); border = attribute("data-border")
            sides = split(border == "" ? "0" : border, b, " ")
            if (sides == 1) b[2] = b[3] = b[4] = b[1]

            if (path ~ /[ \t]/) fail("a sprite may have no blank in its name")
            else if (name in seen) fail("the sprite name " name " is taken by " seen[name])
            else if (width !~ /^[1-9][0-9]*$/ || height !~ /^[1-9][0-9]*$/) fail("a sprite needs a whole width and height")
            else if (width + 0 > largest || height + 0 > largest) fail("a sprite is at most " largest " wide and high")
            else if (border !~ /^[0-9 ]*$/ || (sides != 1 && sides != 4)) fail("data-border is one whole number, or four")
            else if (b[1] + b[3] >= width + 0 || b[2] + b[4] >= height + 0) fail("data-border leaves no middle")
            else print name, path ".png", width, height, b[1], b[2], b[3], b[4]
            seen[name] = file
        }
        END { exit failed }' > "$2.new" || { rm -f "$2.new"; exit 1; }
    mv "$2.new" "$2"
}

mkdir -p "$(dirname "$3")"
case $1 in
    picture) picture "$2" "$3" ;;
    index) index "$2" "$3" ;;
    *) echo "art.sh: unknown job $1" >&2; exit 2 ;;
esac
