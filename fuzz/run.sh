#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzz target for a bounded time on a copy of its seed
# corpus (the repository's corpus is never written). Exits non-zero when any target finds a
# crash, a sanitizer report or a broken invariant; the input that did it is kept in
# build-fuzz/artifacts/. Installs nothing.
#
#   FUZZ_SECONDS=60 bash fuzz/run.sh          # seconds per target (default 60)
#   bash fuzz/run.sh events time              # only the named targets
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then targets=(time date layout events); fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
artifacts="build-fuzz/artifacts"
mkdir -p "$artifacts"

status=0
for target in "${targets[@]}"; do
  corpus="$work/corpus-$target"
  mkdir -p "$corpus"
  if [ -d "fuzz/corpus/$target" ]; then cp -R "fuzz/corpus/$target/." "$corpus/"; fi
  log="$work/$target.log"
  echo "fuzz: $target for ${seconds}s"
  if "build-fuzz/fuzz/${target}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$artifacts/$target-" "$corpus" >"$log" 2>&1; then
    grep -E '^stat::number_of_executed_units' "$log" | sed "s/^/fuzz: $target /" || true
  else
    echo "fuzz: $target FAILED; the input is in $artifacts/"
    tail -n 80 "$log"
    status=1
  fi
done
exit $status
