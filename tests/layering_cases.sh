#!/bin/sh
# SPDX-License-Identifier: MIT
# The faults layering.sh is there for, each in a scratch copy of the sources: each must fail it.
# usage: layering_cases.sh <layering.sh> <source dir> <layering.txt>
set -eu
script=$1
src=$2
rules=$3
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
(cd "$src" && find . -path './build*' -prune -o \( -name '*.h' -o -name '*.cpp' \) -print |
    xargs cp --parents -t "$tree")

# The tree as it is passes.
if ! sh "$script" "$tree" "$rules" >/dev/null; then
    echo "layering.sh fails on the tree as it is" >&2
    exit 1
fi

status=0
# expect_failure <what> <file> <line added at its top>
expect_failure() {
    cp "$tree/$2" "$tree/saved"
    { echo "$3"; cat "$tree/saved"; } >"$tree/$2"
    if sh "$script" "$tree" "$rules" >/dev/null 2>"$tree/err"; then
        echo "layering.sh passes with $1 ($2: $3)" >&2
        status=1
    else
        echo "$1: $(head -1 "$tree/err")"
    fi
    mv "$tree/saved" "$tree/$2"
}

expect_failure "drawers using stats" drawers/settings2.cpp '#include "stats/graphwindow.h"'
expect_failure "drawers using windows" drawers/settings.cpp '#include "windows/license.h"'
expect_failure "a relative include" stats/graphwindow.cpp '#include "../drawers/settings.h"'
expect_failure "a relative include in a test helper" tests/support/testsupport.h '#include "../../core/series.h"'
expect_failure "the main window using a drawer" trainer/window1.cpp '#include "drawers/settings.h"'
expect_failure "a folder below including app/" windows/license.cpp '#include "app/wiring.h"'
expect_failure "the model using a widget" core/series.cpp '#include "controls/factory.h"'
expect_failure "a folder test beyond its folder" tests/core/tst_series.cpp '#include "trainer/window1.h"'
exit $status
