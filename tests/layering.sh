#!/bin/sh
# SPDX-License-Identifier: MIT
# Each folder builds into a library that hands its headers only to what links it, so most wrong
# includes already fail to compile. This checks what the compiler cannot see:
# - a relative include ("../drawers/settings.h") reaches any file, views or not;
# - an include that a folder or a test gets through only because a target beside it links more;
# - a circle among the folder libraries.
#
# usage: layering.sh <source dir> <layering.txt>
# layering.txt (written by tests/CMakeLists.txt) has a line for each folder library,
#   folder <name> uses <folders...> ;may <folders it may include>
# and one for each test source,
#   file <path> ;may <folders it may include>
set -eu
src=$1
rules=$2

folders=$(sed -n 's/^folder \([a-z0-9_]*\) .*/\1/p' "$rules" | tr '\n' ' ')
status=0
fail() {
    echo "$1" >&2
    status=1
}

# check <file> <folder it belongs to> <folders it may include...>
check() {
    file=$1
    own=$2
    shift 2
    may=" $* "
    # Quoted includes only; system headers are no concern here.
    sed -n 's/^[ \t]*#[ \t]*include[ \t]*"\([^"]*\)".*/\1/p' "$src/$file" | while read -r path; do
        case "$path" in
        ../* | */../* | ./*)
            echo "$file includes \"$path\": include by folder (\"folder/name.h\"), never relatively"
            continue ;;
        esac
        to=${path%%/*}
        [ "$to" = "$path" ] && continue # a file beside it, or generated (moc)
        [ "$to" = "$own" ] && continue
        case " $folders " in *" $to "*) ;; *) continue ;; esac
        case "$may" in *" $to "*) ;; *)
            echo "$file includes $path: ${own:-its test} may include only $*" ;;
        esac
    done
}

out=$(mktemp)
trap 'rm -f "$out"' EXIT
while read -r kind name rest; do
    may=${rest#*;may}
    case "$kind" in
    folder)
        for file in $(cd "$src" && find "$name" -name '*.h' -o -name '*.cpp' | sort); do
            # shellcheck disable=SC2086
            check "$file" "$name" $may
        done ;;
    file)
        # shellcheck disable=SC2086
        check "$name" "" $may ;;
    esac
done <"$rules" >"$out"
# Relative includes anywhere else (test helpers, the exerciser, the benchmarks).
(cd "$src" && find . -path './build*' -prune -o \( -name '*.h' -o -name '*.cpp' \) -print) | sed 's#^\./##' |
    while read -r file; do
        grep -Hn '^[ \t]*#[ \t]*include[ \t]*"\(\.\./\|\./\|[^"]*/\.\./\)' "$src/$file" |
            sed "s#^$src/##; s#\$# (include by folder, never relatively)#" || true
    done | sort -u >>"$out"
if [ -s "$out" ]; then
    fail "$(cat "$out")"
fi

# Folder libraries in a circle (static libraries would link all the same).
if ! sed -n 's/^folder \([a-z0-9_]*\) uses \([^;]*\);.*/\1 \2/p' "$rules" |
    while read -r from uses; do
        echo "$from $from"
        for to in $uses; do echo "$from $to"; done
    done | tsort >/dev/null 2>"$out"; then
    fail "the folder libraries use one another in a circle: $(cat "$out")"
fi

echo "Folder libraries and what they use:"
sed -n 's/^folder \([a-z0-9_]*\) uses \([^;]*\);.*/\1 -> \2/p' "$rules"
exit $status
