#!/usr/bin/env bash
# Start-up to the first complete frame of a program against its peer, each started RUNS times
# (default 15) in an X server of its own (Xvfb, no window manager) and timed by startup_probe
# from the start of the process to the first look of the finished window. The two take turns,
# run by run. Prints both medians, their ratio, and the median of the run-by-run ratios.
#
#   bash bench/startup.sh [build-dir] [demo|example]
#
# demo (the default): the demo window against startup_peer, the smallest Qt Widgets program
# with the same widgets. example: the example program against the same program with a QSlider
# in the ruler's place (startup_example_peer).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
which=${2:-demo}
runs=${RUNS:-15}
case "$which" in
  demo) program="$build/demo/dayrule-demo"; peer="$build/bench/startup_peer" ;;
  example) program="$build/examples/dayrule-example"; peer="$build/bench/startup_example_peer" ;;
  *) echo "startup: say demo or example, not $which" >&2; exit 2 ;;
esac
for p in "$program" "$peer" "$build/bench/startup_probe"; do
  [ -x "$p" ] || { echo "startup: $p is missing; build the default preset first" >&2; exit 1; }
done

# An X server of our own on the first free display number.
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null & echo "pid $!"; wait)
read -r _ xvfb <&3
read -r display <&3
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=":$display"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

read -r mine mine_min theirs theirs_min paired < <(
  "$build/bench/startup_probe" --runs "$runs" "$program" --vs "$peer" | tail -1)
echo "$which: median $mine ms (fastest $mine_min ms)"
echo "peer:  median $theirs ms (fastest $theirs_min ms)"
awk -v d="$mine" -v p="$theirs" -v r="$paired" 'BEGIN {
  printf "ratio: %.2f (program / peer, medians of '"$runs"' runs each); run by run: median %.2f\n", d / p, r }'
