#!/bin/sh
# SPDX-License-Identifier: MIT
# memcheck.sh SESSION: the scripted session under valgrind memcheck; fails when a block is
# definitely lost with Velkora's own code on its allocation stack.
set -u
bin=$1
root=$(cd "$(dirname "$0")/.." && pwd)
log=$(dirname "$bin")/memcheck.log
QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
  --errors-for-leak-kinds=definite --num-callers=40 --fullpath-after= --log-file="$log" \
  "$bin" --answers 40 --sessions 1
python3 - "$log" "$root" <<'PY'
import re, sys
log, root = sys.argv[1], sys.argv[2]
text = open(log, errors="replace").read()
records = re.split(r"\n==\d+== \n", text)
ours = [r for r in records if "definitely lost" in r and
        re.search(re.escape(root) + r"/(app|trainer|drawers|stats|controls|windows|resources|platform)/", r)]
summary = re.search(r"definitely lost: ([\d,]+) bytes in ([\d,]+) blocks", text)
errors = re.search(r"ERROR SUMMARY: (\d+) errors", text)
print("memcheck: definitely lost in all %s bytes in %s blocks; from Velkora's own code: %d records; "
      "error summary: %s (log: %s)" % (summary.group(1) if summary else "0", summary.group(2) if summary else "0",
                                       len(ours), errors.group(1) if errors else "?", log))
for r in ours:
    print(r)
sys.exit(1 if ours else 0)
PY
