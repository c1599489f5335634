#!/usr/bin/env bash
# A long run of the store fuzzer under AddressSanitizer and UndefinedBehaviorSanitizer, from the
# repository root: INPUTS mutated stores (a million unless given) shared out over PROCESSES
# processes (4 unless given), each with a seed of its own, at low priority so builds go first.
# Needs the asan preset built. Prints each process's summary and exits 1 if any of them failed.
set -uo pipefail
cd "$(dirname "$0")/.."
inputs=${1:-1000000}
processes=${2:-4}
seed=${FURROWICK_FUZZ_SEED:-1}
program=build/asan/tests/furrowick_tests_platform_prefs
log=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-store-XXXXXX")
start=$SECONDS
for ((i = 0; i < processes; ++i)); do
  share=$((inputs / processes + (i < inputs % processes ? 1 : 0)))
  FURROWICK_FUZZ_INPUTS=$share FURROWICK_FUZZ_SEED=$((seed + i)) \
    nice "$program" --gtest_filter='StoreFuzz*' >"$log/$i.txt" 2>&1 &
done
failed=0
for ((i = 0; i < processes; ++i)); do
  wait -n || failed=1
done
for ((i = 0; i < processes; ++i)); do
  echo "seed $((seed + i)): $(grep -h 'store fuzz:' "$log/$i.txt" | tail -1 || echo 'no summary')"
  if ! grep -q '^\[  PASSED  \]' "$log/$i.txt"; then
    failed=1
    grep -h -A12 'Failure\|ERROR: AddressSanitizer\|runtime error' "$log/$i.txt" | head -40
  fi
done
echo "fuzz-store: $inputs inputs over $processes processes in $((SECONDS - start)) s; logs in $log"
exit $failed
