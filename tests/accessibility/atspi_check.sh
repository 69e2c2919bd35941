#!/bin/sh
# SPDX-License-Identifier: MIT
# Starts Velkora on an X display inside a private session bus with the accessibility bus
# running, clicks the splash away and reads the program through AT-SPI (atspi_tree.py).
# Needs Xvfb (or any X server) on $DISPLAY, dbus-x11, at-spi2-core, xdotool and python3-pyatspi;
# without them it says what is missing and exits 77 (skipped).
#
# usage: DISPLAY=:22 tests/accessibility/atspi_check.sh build/velkora [atspi_tree.py options]
# Not part of ctest: it depends on the desktop's accessibility services.
set -eu
program=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher

missing=""
command -v dbus-run-session >/dev/null 2>&1 || missing="$missing dbus-run-session"
[ -x "$launcher" ] || missing="$missing $launcher"
command -v xdotool >/dev/null 2>&1 || missing="$missing xdotool"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing="$missing python3-pyatspi"
[ -n "${DISPLAY:-}" ] || missing="$missing an X display (DISPLAY)"
if [ -n "$missing" ]; then
    echo "atspi_check: skipped, missing:$missing" >&2
    exit 77
fi

exec dbus-run-session -- sh -c '
    set -eu
    program=$1; here=$2; launcher=$3; shift 3
    "$launcher" --launch-immediately &
    launcher=$!
    sleep 1
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$program" &
    velkora=$!
    sleep 2
    # The splash closes at a click and brings up the main window.
    xdotool mousemove 640 512 click 1 || true
    sleep 2
    status=0
    /usr/bin/python3 "$here/atspi_tree.py" "$@" || status=$?
    kill "$velkora" 2>/dev/null || true
    kill "$launcher" 2>/dev/null || true
    wait 2>/dev/null || true
    exit $status
' sh "$program" "$here" "$launcher" "$@"
