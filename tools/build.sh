#!/usr/bin/env bash
# build.sh [TARGET...]: installs the packages that are missing, then builds and bakes into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

read -ra packages <<<"$(grep -v '^#' packages.txt | tr '\n' ' ')"

install_missing() {
    local missing=() package as_root=()
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "Please install these packages as root, then try again." >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

if command -v apt-get >/dev/null; then
    install_missing
fi

if [[ ! -f build/build.ninja ]] && ! cmake --preset release; then
    echo "Zelvire needs your system's equivalents of these Debian 12 packages: ${packages[*]}" >&2
    exit 1
fi
cmake --build --preset release --target "${@:-all}"
