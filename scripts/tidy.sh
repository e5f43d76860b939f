#!/usr/bin/env bash
# Runs clang-tidy with the repository's settings over the project's own sources (not tests,
# benchmarks or fuzz targets) and fails on any warning. Needs a configured build directory with
# compile_commands.json (default: build/).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runner=$(command -v run-clang-tidy || command -v run-clang-tidy-14)
mapfile -t files < <(git ls-files 'platform/*.cpp' 'platform/qt/*.cpp' 'Dayrule/*.cpp' 'demo/*.cpp' \
  'widget/*.cpp' 'examples/*.cpp')
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$runner" -p "$build" -j "$(nproc)" -quiet "${files[@]}" >"$log" 2>&1 || true
warnings=$(grep -cE 'warning:|error:' "$log" || true)
if [ "$warnings" -ne 0 ]; then
  grep -E -A3 'warning:|error:' "$log"
  echo "tidy: $warnings warnings"
  exit 1
fi
echo "tidy: ${#files[@]} files, no warnings"
