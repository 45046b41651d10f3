#!/usr/bin/env bash
# Usage: installed_test.sh BUILD_FOLDER [PLAYER]
# An installed game finds its assets from any working folder, and says in one line what keeps it from starting. With
# PLAYER (play_test.py), the installed game is first played through, started from the root folder.
set -euo pipefail

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null

if (($# > 1)); then
    (cd / && "$2" "$prefix/bin/last-tile")
fi

expect_refusal() {
    local said status=0
    said=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME="$prefix/data" \
        "$prefix/bin/last-tile" 2>&1) || status=$?
    [[ $status == 1 && $said == "last-tile: $1"* && $said != *$'\n'* ]] && return
    echo "Expected \"$1\" and status 1, but got status $status and: $said"
    exit 1
}

expect_refusal "There is no display"
rm -r "$prefix/share/last-tile"
expect_refusal "The game's assets are missing"
