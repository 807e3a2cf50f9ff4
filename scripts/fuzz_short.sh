#!/usr/bin/env bash
# Runs every fuzzer side by side for SECONDS each, from the seeds in fuzz/corpus (and the test
# data that are inputs of the same kind); what they find new stays in BUILD/corpus/NAME. Fails,
# with the end of its log, when any fuzzer finds a fault.
#   scripts/fuzz_short.sh BUILD SECONDS [NAME...]
set -uo pipefail
cd "$(dirname "$0")/.."
build="$1"; seconds="$2"; shift 2
names=("$@")
[ ${#names[@]} -eq 0 ] && names=(save_load ini settings script battle_setup move_load sound_header png_read)

seeds() {
  case "$1" in
    script) echo "fuzz/corpus/script tests/data/scripts" ;;
    battle_setup) echo "fuzz/corpus/battle_setup tests/data/battles" ;;
    move_load) echo "fuzz/corpus/move_load src/moves/data" ;;
    *) echo "fuzz/corpus/$1" ;;
  esac
}

pids=()
for name in "${names[@]}"; do
  mkdir -p "$build/corpus/$name"
  # shellcheck disable=SC2046
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 "./$build/fuzz/${name}_fuzz" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/$name-" "$build/corpus/$name" $(seeds "$name") >"$build/$name.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!names[@]}"; do
  name="${names[$i]}"
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$build/$name.log" | grep -o '[0-9]*$')
    echo "fuzz: $name ran ${runs:-?} inputs in ${seconds} s, no fault"
  else
    failed=1
    echo "fuzz: $name found a fault (log $build/$name.log):" >&2
    tail -n 40 "$build/$name.log" >&2
  fi
done
exit $failed
