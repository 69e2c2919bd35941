#!/bin/sh
# SPDX-License-Identifier: MIT
# Starts Velkora on an X display inside a private session bus with the accessibility bus
# running, clicks the splash away and reads the program through AT-SPI (atspi_tree.py).
# Needs Xvfb (or any X server) on $DISPLAY, dbus-x11, at-spi2-core and python3-pyatspi.
#
# usage: DISPLAY=:22 tests/accessibility/atspi_check.sh build/velkora [atspi_tree.py options]
# Not part of ctest: it depends on the desktop's accessibility services.
set -eu
program=$1
shift
here=$(cd "$(dirname "$0")" && pwd)

exec dbus-run-session -- sh -c '
    set -eu
    program=$1; here=$2; shift 2
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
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
' sh "$program" "$here" "$@"
