#!/usr/bin/env bash
# Start-up to the first complete frame: the demo against the smallest Qt Widgets program with the
# same widgets (startup_peer), each started RUNS times (default 15) in an X server of its own
# (Xvfb, no window manager) and timed by startup_probe from the start of the process to the
# first look of the finished window. The two take turns, run by run. Prints both medians, their
# ratio, and the median of the run-by-run ratios.
#
#   bash bench/startup.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${RUNS:-15}
for program in "$build/demo/dayrule-demo" "$build/bench/startup_peer" "$build/bench/startup_probe"; do
  [ -x "$program" ] || { echo "startup: $program is missing; build the default preset first" >&2; exit 1; }
done

# An X server of our own on the first free display number.
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null & echo "pid $!"; wait)
read -r _ xvfb <&3
read -r display <&3
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=":$display"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

read -r demo demo_min peer peer_min paired < <(
  "$build/bench/startup_probe" --runs "$runs" "$build/demo/dayrule-demo" \
    --vs "$build/bench/startup_peer" | tail -1)
echo "demo:  median $demo ms (fastest $demo_min ms)"
echo "peer:  median $peer ms (fastest $peer_min ms)"
awk -v d="$demo" -v p="$peer" -v r="$paired" 'BEGIN {
  printf "ratio: %.2f (demo / peer, medians of '"$runs"' runs each); run by run: median %.2f\n", d / p, r }'
