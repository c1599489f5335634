#!/usr/bin/env bash
# The whole check, from the repository root: the layout of every C++ file, then the release
# suite (which holds the include rule and the end-to-end campaign), then the same suite built
# with AddressSanitizer and UndefinedBehaviorSanitizer. Stops at the first that fails.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
bash scripts/check-format.sh
for preset in release asan; do
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
echo "test-all: everything passed in $((SECONDS - start)) s"
