#!/bin/sh
# SPDX-License-Identifier: MIT
# soak.sh EXERCISER EVENTS SEEDS: EVENTS exerciser events in all, split over SEEDS seeds run
# side by side (seeds 101, 102, ...; every fourth plays the games profile), each in a fresh
# process; prints the figures and fails when any seed finds a fault. The sanitizers' options
# come from the environment (leak detection on when none are given).
set -u
bin=$1
events=$2
seeds=$3
per=$(( (events + seeds - 1) / seeds ))
logs=$(dirname "$bin")/soak
mkdir -p "$logs"
start=$(date +%s)
pids=""
i=1
while [ "$i" -le "$seeds" ]; do
  seed=$((100 + i))
  profile=random
  [ $((i % 4)) -eq 0 ] && profile=games
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} \
    UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
    VELKORA_EXERCISER_SEED=$seed VELKORA_EXERCISER_EVENTS=$per QTEST_FUNCTION_TIMEOUT=86400000 \
    VELKORA_EXERCISER_PROFILE=$profile VELKORA_EXERCISER_MINIMISE_RUNS=${VELKORA_EXERCISER_MINIMISE_RUNS:-40} \
    "$bin" randomEventsKeepEveryInvariant > "$logs/seed$seed.log" 2>&1 &
  pids="$pids $!"
  i=$((i + 1))
done
failed=0
for p in $pids; do
  wait "$p" || failed=$((failed + 1))
done
end=$(date +%s)
grep -h "^exerciser: " "$logs"/seed*.log
total=$(grep -h "^exerciser: " "$logs"/seed*.log | sed -n 's/.*: \([0-9]*\) events in.*/\1/p' | awk '{s += $1} END {print s + 0}')
echo "soak: $total events over $seeds seeds in $((end - start)) s with $bin; findings: $failed"
if [ "$failed" -ne 0 ]; then
  grep -l "FAIL\|ERROR: AddressSanitizer\|runtime error" "$logs"/seed*.log
  exit 1
fi
