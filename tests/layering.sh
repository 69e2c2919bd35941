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
out=$(mktemp)
trap 'rm -f "$out"' EXIT

# The quoted includes of the files on stdin's lines, judged against the folders they may use.
judge() {
    awk -v own="$1" -v may=" $2 " -v folders=" $folders " '
    {
        file = $0; sub(/:.*/, "", file)
        path = $0; sub(/^[^"]*"/, "", path); sub(/".*/, "", path)
        to = path; if (!sub(/\/.*/, "", to)) next # a file beside it, or generated (moc)
        if (to == own || index(folders, " " to " ") == 0 || index(may, " " to " ") > 0) next
        printf "%s includes %s: %s may include only%s\n", file, path, own == "" ? "its test" : own, may
    }'
}

while read -r kind name rest; do
    may=${rest#*;may }
    case "$kind" in
    folder) own=$name files=$(cd "$src" && find "$name" -name '*.h' -o -name '*.cpp') ;;
    file) own="" files=$name ;;
    *) continue ;;
    esac
    [ -n "$files" ] || continue
    # shellcheck disable=SC2086
    (cd "$src" && grep -H '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' $files || true) | judge "$own" "$may"
done <"$rules" >"$out"

# Relative includes anywhere (the folders, test helpers, the exerciser, the benchmarks).
(cd "$src" && grep -rnE --include='*.h' --include='*.cpp' --exclude-dir='build*' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(\.\.?/|[^"]*/\.\./)' . || true) |
    sed 's#^\./##; s#$# (include by folder, "folder/name.h", never relatively)#' >>"$out"

status=0
if [ -s "$out" ]; then
    sort -u "$out" >&2
    status=1
fi

# Folder libraries in a circle (static libraries would link all the same).
if ! sed -n 's/^folder \([a-z0-9_]*\) uses \([^;]*\);.*/\1 \2/p' "$rules" |
    while read -r from uses; do
        echo "$from $from"
        for to in $uses; do echo "$from $to"; done
    done | tsort >/dev/null 2>"$out"; then
    echo "the folder libraries use one another in a circle: $(cat "$out")" >&2
    status=1
fi

echo "Folder libraries and what they use:"
sed -n 's/^folder \([a-z0-9_]*\) uses \([^;]*\);.*/\1 -> \2/p' "$rules"
exit $status
