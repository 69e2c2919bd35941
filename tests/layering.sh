#!/bin/sh
# SPDX-License-Identifier: MIT
# The folders of the widget layer include one another in one direction only: app/ wires the
# windows and is included by none of them, trainer/ knows none of the windows around it, and no
# folder includes a file of a folder that (through any others) includes it back.
# Core files (the velkora_core library, Qt Core and Gui only) lie below every widget, so an
# include of one is no edge between folders; an include of another folder's widget file is.
#
# usage: layering.sh <source dir> <file listing the velkora_core sources, one a line>
set -eu
src=$1
core_list=$2
folders="app trainer drawers stats controls windows platform"

core=$(sed "s#^$src/##" "$core_list")
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT

for from in $folders; do
    for file in "$src/$from"/*.h "$src/$from"/*.cpp; do
        [ -e "$file" ] || continue
        sed -n 's/^#include "\([a-z0-9_]*\)\/\([^"]*\)".*/\1 \1\/\2/p' "$file" |
            while read -r to path; do
                [ "$to" = "$from" ] && continue
                case " $folders " in *" $to "*) ;; *) continue ;; esac
                printf '%s\n' "$core" | grep -qxF "$path" && continue
                echo "$from $to ${file#"$src"/} $path"
            done
    done
done >"$edges"

status=0
fail() {
    echo "$1" >&2
    status=1
}

while read -r from to file path; do
    case "$to" in
    app) fail "$file includes $path: app/ wires the windows; no other folder includes it" ;;
    esac
    case "$from:$to" in
    trainer:drawers | trainer:stats | trainer:windows)
        fail "$file includes $path: the main window knows none of the windows around it" ;;
    esac
done <"$edges"

if ! cut -d' ' -f1,2 "$edges" | sort -u | tsort >/dev/null 2>"$edges.loop"; then
    fail "the folders include one another in a circle:"
    cat "$edges.loop" >&2
    cat "$edges" >&2
fi
rm -f "$edges.loop"

echo "Folder edges of the widget layer:"
cut -d' ' -f1,2 "$edges" | sort -u | sed 's/ / -> /'
exit $status
