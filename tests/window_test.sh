#!/usr/bin/env bash
# Plays the real game in a real window: resizes it, clicks the start button and closes it. Also checks what it says
# when it cannot start, or has no sound. Needs a display; scripts/test gives it a virtual one.
set -euo pipefail

game=$(realpath "$1")
work=$(mktemp -d)
pid= first=
# Each game leads a process group of its own, so that what it started (its box) ends with it.
trap 'for group in $pid $first; do kill -KILL -- -"$group" 2>/dev/null; done; rm -rf "$work"' EXIT

# A data folder of some 190 characters, which the message of a second copy names.
export MORVAT_DATA_DIR=$work/$(printf 'saves-of-morvat-%.0s' {1..10})data MORVAT_SIZE=1280x615
export MORVAT_CONTENT_URL= MORVAT_ACCOUNT_URL=
# No sound device can be opened this way, whatever the machine has.
export SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=$work/none
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "window test: $1" >&2
    cat "$work/log" "$work/game.log" >&2 2>/dev/null
    exit 1
}

# Repeats a command until it succeeds, for up to a minute: a loaded machine may take a while to open a window.
eventually() {
    for _ in {1..300}; do
        "$@" && return
        sleep 0.2
    done
    return 1
}

# refuses MESSAGE COMMAND...: the game says MESSAGE on standard error and ends with status 1.
refuses() {
    local status=0
    timeout 60 "${@:2}" 2>"$work/log" || status=$?
    [[ $status == 1 ]] && grep -q "$1" "$work/log" || fail "expected '$1' and status 1, got status $status"
}

# tells MESSAGE COMMAND...: as refuses, where there is a display: the game says it in a box too, and ends only once
# the player has closed the box.
tells() {
    local status=0
    setsid "${@:2}" 2>"$work/log" &
    pid=$!
    eventually grep -q "$1" "$work/log" || fail "expected '$1'"
    # Its window, if it had one, is gone by the time the message is written.
    eventually has_box || fail "no box showed '$1'"
    box_fits || fail "the box that showed '$1' is wider than the screen: $(boxes | head -1)"
    box_is_chinese || fail "the box that showed '$1' is not in Chinese"
    close_box || fail "the box that showed '$1' did not close"
    wait "$pid" || status=$?
    pid=
    [[ $status == 1 ]] || fail "expected status 1 after '$1', got status $status"
}

# The top-level windows named for the game, topmost first, but for the window of a game that plays on.
boxes() { xwininfo -root -children | grep '"Morvat"' | grep -v "^ *$(printf '0x%x' "${window:-0}") " || true; }
has_box() { ! has_ended && [[ -n $(boxes) ]]; }
box_fits() {
    local line screen
    line=$(boxes | head -1)
    screen=$(xwininfo -root | awk '/Width:/ { print $2 }')
    [[ $line =~ \ ([0-9]+)x[0-9]+\+ ]] && ((BASH_REMATCH[1] <= screen))
}
# The box is in Chinese where its text has the long light strokes of Chinese characters, twice as wide as a Latin
# letter of the X server's fonts and far longer than any row of one: the longest run of light pixels in a row, above
# the button, is at least 11 pixels long. The picture's header gives its size, its pixels' place and four bytes to
# each pixel of this screen.
box_is_chinese() {
    local box
    box=$(boxes | head -1 | awk '{ print $1 }')
    xwd -silent -id "$box" | od -An -v -tu1 -w1 | awk '
        function word(at) { return byte[at] * 16777216 + byte[at + 1] * 65536 + byte[at + 2] * 256 + byte[at + 3] }
        { byte[NR - 1] = $1 }
        END {
            width = word(16); height = word(20); perLine = word(48); start = word(0) + word(76) * 12
            for (y = 0; y < height - 50; y++) {
                run = 0
                for (x = 0; x < width; x++) {
                    at = start + y * perLine + x * 4
                    if (byte[at] + byte[at + 1] + byte[at + 2] > 384) { if (++run > longest) longest = run } else run = 0
                }
            }
            exit longest < 11
        }'
}
# Presses the box's button, which the library sets in the middle of the box's foot, 28 pixels up from its edge.
close_box() {
    local line
    line=$(boxes | head -1)
    [[ $line =~ ([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+) ]] || return 1
    xdotool mousemove --sync $((BASH_REMATCH[3] + BASH_REMATCH[1] / 2)) $((BASH_REMATCH[4] + BASH_REMATCH[2] - 28)) click 1
    eventually has_ended
}

find_window() { window=$(xdotool search --onlyvisible --pid "$pid" --name '^Morvat$'); }
has_ended() { ! kill -0 "$pid" 2>/dev/null; }
# Only the main scene stores this preference.
is_in_main_scene() { grep -rqs MyBest "$MORVAT_DATA_DIR"; }
click_start() { xdotool mousemove --window "$window" 512 680 click 1 && is_in_main_scene; }

refuses "no display" env -u DISPLAY -u XDG_RUNTIME_DIR "$game"
[[ $(wc -l <"$work/log") == 1 ]] || fail "the missing display took more than one line"
tells "OpenGL ES 3" env MESA_GLES_VERSION_OVERRIDE=2.0 "$game"
# A value that is far too long is wrapped with the rest of the message, in Chinese also where the locale is not UTF-8.
tells "MORVAT_SIZE must look like" env LC_ALL=C MORVAT_SIZE="$(printf '1%.0s' {1..300})x600" "$game"
mkdir "$work/bin" && cp "$game" "$work/bin/"
tells "content" "$work/bin/morvat"
# Damaged content is named before a window opens.
install=$(dirname "$(dirname "$game")")
mkdir "$work/cut" && cp -r "$install/install.list" "$install/resources" "$install/streaming" "$work/bin" "$work/cut/"
truncate -s 100 "$work/cut/resources/Font/Common/numCommon.font"
tells "The content file resources/Font/Common/numCommon.font is cut short" "$work/cut/bin/morvat"

setsid "$game" 2>"$work/game.log" &
pid=$!
eventually find_window || fail "no window opened"
# At the first size, the point that is clicked lies below the window.
xdotool windowsize --sync "$window" 1024 768
is_in_main_scene && fail "the game started by itself"
eventually click_start || fail "the start button did not take the click"
# A second copy on the same data folder would save over the first one's steps: it says so and ends, and the first
# plays on.
first=$pid
tells "already running with the data folder" "$game"
pid=$first first=
has_ended && fail "the second copy ended the first"

# There is no window manager here to press the close button; this signal arrives as the same request to quit.
kill -TERM "$pid"
eventually has_ended || fail "the game did not end"
wait "$pid" || fail "the game ended with status $?"
pid=
[[ $(grep -c -e ALSA -e sound "$work/game.log") == 1 ]] || fail "the missing sound device did not take one line"
echo "window test: passed"
