#!/bin/sh
# SPDX-License-Identifier: MIT
# Reads every window through AT-SPI in English, German and French, with Keep My Progress on and
# a few answers kept in a private data and configuration folder (never the user's own): the
# main window and its drawers, Progress, Stats, Custom Signatures, Missed Signatures and the
# instructions. Every name and description must be in full words, every control named, and the
# mastery map's cells must carry their figures (atspi_tree.py --full-words --mastery). The
# Progress window opens last, so that it is active when a cell takes the focus.
# Each language's tree is kept in $ATSPI_LOGS (a temporary folder unless set).
#
# usage: DISPLAY=:22 tests/accessibility/atspi_texts.sh build/velkora [languages]
# Exits 77 (skipped) when the AT-SPI tools are missing, as atspi_check.sh does.
set -u
program=$1
shift
languages=${*:-en de fr}
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d)
logs=${ATSPI_LOGS:-$home/logs}
mkdir -p "$logs"
trap 'rm -rf "$home/data" "$home/config"; rmdir "$home" 2>/dev/null' EXIT

# Two rounds over the keys: some answers right, some wrong, whatever is asked.
keys=""
for round in 1 2; do
    for k in D E F G A B "C sharp" "F sharp" "C flat" "G flat" "B flat" "E flat" "A flat"; do
        keys="$keys|--press|$k"
    done
done

status=0
for lang in $languages; do
    IFS='|'
    # shellcheck disable=SC2086
    set -- --lang "$lang" --turn-on "Keep My Progress" --press Start ${keys#|} \
        --press Stats --press "Custom…" --press "Missed Signatures…" --press Instructions \
        --press "Stats Window" --press "Progress…" --full-words --mastery
    unset IFS
    HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config LANGUAGE=$lang \
        "$here/atspi_check.sh" "$program" "$@" >"$logs/$lang.txt" 2>"$logs/$lang.err"
    rc=$?
    [ $rc -eq 77 ] && { cat "$logs/$lang.err" >&2; exit 77; }
    echo "== $lang (tree in $logs/$lang.txt)"
    grep -E '^(SHORT|UNNAMED|MASTERY|full words|mastery map)' "$logs/$lang.txt"
    grep -E '^nothing named' "$logs/$lang.err" || true
    [ $rc -eq 0 ] || status=1
done
exit $status
