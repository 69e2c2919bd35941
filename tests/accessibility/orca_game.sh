#!/bin/sh
# SPDX-License-Identifier: MIT
# Plays Velkora with the keyboard alone while the screen reader Orca listens, and checks what
# Orca says (orca_game.py): the toggles' states, each new question's signature, a wrong answer,
# the figures of a 30-second game, and a writing staff's role after a change of game type.
#
# Runs in a session of its own: a private session bus (dbus-run-session) with the accessibility
# bus, Orca with a settings folder and a debug log of its own, Velkora with a home of its own
# (nothing of the user's settings or history is read or written), all in a private process
# namespace where unshare allows one, so that a screen reader the user runs keeps running.
#
# Needs an X server with a window manager on $DISPLAY (or --xvfb :N to start Xvfb and openbox
# there), orca, dbus-x11, at-spi2-core, python3-pyatspi and xdotool.
#
# usage: DISPLAY=:22 tests/accessibility/orca_game.sh build/velkora [LOGDIR]
#        tests/accessibility/orca_game.sh --xvfb :31 build/velkora [LOGDIR]
# LOGDIR keeps Orca's log (orca.log) and the program's output; a temporary folder otherwise.
# Not part of ctest: it depends on the desktop's accessibility services and takes two minutes
# (make orca runs it).
set -eu
here=$(cd "$(dirname "$0")" && pwd)

xvfb=""
if [ "${1:-}" = "--xvfb" ]; then
    xvfb=$2
    shift 2
fi
if [ $# -lt 1 ]; then
    sed -n 's/^# usage: /usage: /p; s/^#        /       /p' "$0" >&2
    exit 2
fi
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
logdir=${2:-}

for tool in orca xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing: $tool" >&2; exit 2; }
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/velkora-orca.XXXXXX")
[ -n "$logdir" ] || logdir=$scratch/log
mkdir -p "$logdir" "$scratch/home" "$scratch/run" "$scratch/orca"
chmod 700 "$scratch/run"
logdir=$(cd "$logdir" && pwd)

server=""
wm=""
cleanup() {
    [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    rm -rf "$scratch/home" "$scratch/run" "$scratch/orca"
    [ "$logdir" = "$scratch/log" ] || rm -rf "$scratch"
}
trap cleanup EXIT INT TERM

if [ -n "$xvfb" ]; then
    Xvfb "$xvfb" -screen 0 1280x1024x24 -nolisten tcp >"$logdir/xvfb.out" 2>&1 &
    server=$!
    export DISPLAY="$xvfb"
    sleep 1
    # A display already taken would have the game played on someone else's screen.
    if ! kill -0 "$server" 2>/dev/null; then
        server=""
        echo "Xvfb could not start on $xvfb:" >&2
        cat "$logdir/xvfb.out" >&2
        exit 2
    fi
    if command -v openbox >/dev/null 2>&1; then
        openbox >"$logdir/openbox.out" 2>&1 &
        wm=$!
        sleep 1
    fi
fi
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY (or give --xvfb :N)" >&2; exit 2; }

# Orca runs once per user: a private process namespace keeps this one apart from the user's.
isolate=""
if unshare --pid --fork --mount-proc true 2>/dev/null; then
    isolate="unshare --pid --fork --mount-proc"
elif unshare --user --map-root-user --pid --fork --mount-proc true 2>/dev/null; then
    isolate="unshare --user --map-root-user --pid --fork --mount-proc"
elif pgrep -u "$(id -u)" -x orca >/dev/null 2>&1; then
    echo "Orca is already running for this user, and no private namespace is allowed" >&2
    exit 2
fi

status=0
HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_DATA_HOME=$scratch/home/.local/share \
XDG_CACHE_HOME=$scratch/home/.cache XDG_RUNTIME_DIR=$scratch/run LANGUAGE=en LC_ALL=C.UTF-8 \
    $isolate dbus-run-session -- sh -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$3/atspi.out" 2>&1 &
    launcher=$!
    sleep 1
    status=0
    /usr/bin/python3 "$2/orca_game.py" --program "$1" --logs "$3" --prefs "$4" || status=$?
    kill "$launcher" 2>/dev/null || true
    wait 2>/dev/null || true
    exit $status
' sh "$program" "$here" "$logdir" "$scratch/orca" || status=$?
echo "Orca's log: $logdir/orca.log"
exit $status
