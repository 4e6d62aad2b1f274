#!/usr/bin/env bash
# Runs each fuzz target (one per folder of tests/fuzz/seeds) for SECONDS (20 by default), or
# only the targets named:
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# The targets come from the sanitized build (scripts/sanitized-tests.sh builds them into
# ./build-san or $QUARVELL_SAN_BUILD_DIR). Each starts from its seeds in tests/fuzz/seeds and
# the corpus it grew in earlier runs (build-san/fuzz-corpus). QUARVELL_FUZZ_PARALLEL=N runs N
# targets at once (for a long run on a machine of several cores); QUARVELL_FUZZ_TIMEOUT sets
# the seconds after which one input counts as hanging (20; more on a busy machine, whose
# load alone can stall a run that long). A crash or hang stops the run (the targets still
# running are stopped, no more are started): its input is left in build-san/fuzz-crashes; it
# becomes a regression test when it is put in tests/fuzz/regressions/TARGET.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUARVELL_SAN_BUILD_DIR:-$top/build-san}"
seconds="${1:-20}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  # Every target has its seeds folder, named as the target.
  for seeds in "$top"/tests/fuzz/seeds/*/; do targets+=("$(basename "$seeds")"); done
fi
parallel="${QUARVELL_FUZZ_PARALLEL:-1}"
timeout="${QUARVELL_FUZZ_TIMEOUT:-20}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$top/tests/sanitizers/lsan.supp:print_suppressions=0"

mkdir -p "$build/fuzz-crashes" "$build/fuzz-logs"
run_one() {
  local name="$1" program="$build/tests/fuzz/fuzz_$1" corpus="$build/fuzz-corpus/$1"
  local log="$build/fuzz-logs/$1.log"
  mkdir -p "$corpus"
  local inputs=("$corpus" "$top/tests/fuzz/seeds/$name")
  [ -d "$top/tests/fuzz/regressions/$name" ] && inputs+=("$top/tests/fuzz/regressions/$name")
  # The fuzzer runs as a child, so that stopping this job (TERM) stops the fuzzer too.
  "$program" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-crashes/$name-" "${inputs[@]}" >"$log" 2>&1 &
  local fuzzer=$!
  trap 'kill "$fuzzer" 2>/dev/null; wait "$fuzzer"; exit 143' TERM
  if ! wait "$fuzzer"; then
    tail -n 40 "$log"
    echo "fuzz $name: FAILED (input in $build/fuzz-crashes, log in $log)"
    return 1
  fi
  # A run that ends without its closing statistics (killed, or a fuzzer that prints none) is
  # still a run; its figures are then unknown.
  local runs time
  runs="$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$log" | tail -n 1)"
  time="$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -n 1)"
  [ -n "$time" ] && [ "$time" -gt 0 ] || time="$seconds"
  local corpus_size
  corpus_size="$(find "$corpus" -type f | wc -l)"
  if [ -n "$runs" ]; then
    echo "fuzz $name: $runs executions in $time s ($((runs / time))/s), corpus $corpus_size inputs"
  else
    echo "fuzz $name: ran $time s (no statistics in $log), corpus $corpus_size inputs"
  fi
}

for name in "${targets[@]}"; do
  if [ ! -x "$build/tests/fuzz/fuzz_$name" ]; then
    echo "fuzz $name: no such target in $build (run scripts/sanitized-tests.sh first)" >&2
    exit 2
  fi
done

# Waits for whichever running target ends first; a failure stops the others.
status=0
pids=()
wait_for_one() {
  local ended=""
  wait -n -p ended "${pids[@]}" || status=1
  local still=()
  for pid in "${pids[@]}"; do [ "$pid" = "$ended" ] || still+=("$pid"); done
  pids=("${still[@]}")
  if [ "$status" -ne 0 ] && [ ${#pids[@]} -gt 0 ]; then
    kill -TERM "${pids[@]}" 2>/dev/null || true
    for pid in "${pids[@]}"; do wait "$pid" || true; done
    pids=()
  fi
}
for name in "${targets[@]}"; do
  run_one "$name" &
  pids+=($!)
  [ ${#pids[@]} -ge "$parallel" ] && wait_for_one
  [ "$status" -eq 0 ] || break
done
while [ "$status" -eq 0 ] && [ ${#pids[@]} -gt 0 ]; do wait_for_one; done
exit $status
