#!/usr/bin/env bash
# Fails, naming each file, when a C++ file of the repository is not laid out as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
  echo "check-format: not laid out by clang-format (run clang-format -i on them):"
  grep -o '^[^:]*\.\(cpp\|h\):' <<<"$report" | sort -u | sed 's/:$//; s/^/  /'
  exit 1
fi
echo "check-format: ${#files[@]} files laid out"
