#!/usr/bin/env bash
# The mutation check: every one-line fault of scripts/mutants.txt must make at least one test
# fail. Each fault is put into a scratch copy of the tree (build-mutants/src), which is rebuilt
# incrementally (build-mutants/build) and tested with the test programs (platform_tests,
# dayrule_tests, qt_host_tests, hidpi_tests, demo_tests, widget_tests, widget_hidpi_tests), and
# with the demo window's end-to-end test when those all pass. Prints, for each fault, the
# programs that caught it and the first failing test in each, and fails when a fault survives,
# no longer matches its line, or does not build.
#
#   bash scripts/mutants.sh                  # every fault
#   bash scripts/mutants.sh NAME...          # only the named faults
#   bash scripts/mutants.sh --check          # only check that every entry still finds its line
#
# MUTANTS_DIR sets the scratch folder (default build-mutants, kept between runs so that the
# next run builds only what changed). Needs what the tests need (scripts/setup.sh) and python3.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
table=scripts/mutants.txt
work=${MUTANTS_DIR:-$root/build-mutants}
src=$work/src
build=$work/build
logs=$work/logs
limit=${MUTANTS_TEST_SECONDS:-180}

# The table: check every entry, list the names, apply one entry to the scratch copy.
table_tool() {
  python3 - "$table" "$@" <<'PY'
import os, sys

path, command, args = sys.argv[1], sys.argv[2], sys.argv[3:]
keys = ("fault", "file", "after", "find", "put", "why")
entries, entry, problems = [], None, []
with open(path, encoding="utf-8") as f:
    for number, raw in enumerate(f, 1):
        line = raw.rstrip("\n")
        if line.startswith("#"):
            continue
        if not line.strip():
            entry = None
            continue
        key, _, value = line.partition(" ")
        if key not in keys:
            problems.append(f"{path}:{number}: unknown key '{key}'")
            continue
        if key == "fault":
            entry = {"line": number}
            entries.append(entry)
        elif entry is None:
            problems.append(f"{path}:{number}: '{key}' before any 'fault'")
            continue
        entry[key] = value.lstrip(" ")

names = set()
for e in entries:
    where = f"{path}:{e['line']}: fault {e.get('fault', '?')}"
    for key in keys:
        if key == "after" and key not in e:
            continue
        if key not in e or (key != "put" and not e[key]):
            problems.append(f"{where}: no '{key}'")
    if e.get("fault") in names:
        problems.append(f"{where}: the name is used twice")
    names.add(e.get("fault"))


def lines_with(e, tree):
    """The file's lines, and the indices of the lines the entry can mean: those holding `find`,
    or with `after`, the first one holding `find` below the line that holds `after`."""
    target = os.path.join(tree, e["file"])
    if not os.path.isfile(target):
        return None, [], []
    with open(target, encoding="utf-8") as f:
        text = f.read().split("\n")
    anchors = [i for i, l in enumerate(text) if "after" in e and e["after"] in l]
    if "after" in e:
        below = [i for i in range(anchors[0] + 1, len(text)) if e["find"] in text[i]][:1] \
            if len(anchors) == 1 else []
        return text, below, anchors
    return text, [i for i, l in enumerate(text) if e["find"] in l], anchors


def check(e, tree):
    where = f"{path}:{e['line']}: fault {e['fault']}"
    text, hits, anchors = lines_with(e, tree)
    if text is None:
        return f"{where}: {e['file']} does not exist; update the entry"
    if "after" in e and len(anchors) != 1:
        found = "no line" if not anchors else f"{len(anchors)} lines"
        return f"{where}: {found} of {e['file']} hold '{e['after']}'; update the entry"
    if not hits:
        return f"{where}: no line of {e['file']} holds '{e['find']}' any more; update the entry"
    if len(hits) > 1:
        lines = ", ".join(str(i + 1) for i in hits)
        return f"{where}: '{e['find']}' stands on lines {lines} of {e['file']}; make it unique"
    if text[hits[0]].count(e["find"]) > 1:
        return f"{where}: '{e['find']}' stands twice on line {hits[0] + 1}; make it unique"
    return None


if command == "check":
    tree = args[0]
    problems += [p for e in entries if "find" in e and "file" in e for p in [check(e, tree)] if p]
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)
if command == "names":
    print("\n".join(e["fault"] for e in entries))
elif command == "describe":
    e = next(e for e in entries if e["fault"] == args[0])
    print(f"{e['file']}: {e['why']}")
elif command == "file":
    print(next(e for e in entries if e["fault"] == args[0])["file"])
elif command == "apply":
    name, tree = args
    e = next(e for e in entries if e["fault"] == name)
    problem = check(e, tree)
    if problem:
        sys.exit(problem)
    text, hits, _ = lines_with(e, tree)
    text[hits[0]] = text[hits[0]].replace(e["find"], e["put"], 1)
    with open(os.path.join(tree, e["file"]), "w", encoding="utf-8") as f:
        f.write("\n".join(text))
    print(f"{e['file']}:{hits[0] + 1}")
PY
}

# The scratch copy holds the tree's files as they are now (tracked, and new ones git does not
# ignore). Only files whose content differs are copied, and they get a new time, so the build
# after a fault has been taken out again compiles the file once more.
sync_scratch() {
  mkdir -p "$src"
  local list
  list=$(mktemp)
  git ls-files -co --exclude-standard | sort >"$list"
  while IFS= read -r f; do
    [ -f "$f" ] || continue
    if ! cmp -s "$f" "$src/$f"; then
      mkdir -p "$src/$(dirname "$f")"
      cp "$f" "$src/$f"
    fi
  done <"$list"
  (cd "$src" && find . -type f | sed 's|^\./||' | sort) | comm -13 "$list" - |
    while IFS= read -r stale; do rm -f "$src/$stale"; done
  rm -f "$list"
}

# Runs the test programs at once, and the end-to-end test when none of them fails (it is the
# slowest, and the one that sees what only the real window shows); writes one line per program
# that failed, with the first test that failed in it. Each program has `limit` seconds.
run_tests() {
  local tag=$1
  local programs=() p
  for p in platform_tests dayrule_tests qt_host_tests hidpi_tests demo_tests widget_tests \
           widget_hidpi_tests; do
    [ -x "$build/tests/$p" ] && programs+=("$p")
  done
  local pids=() i one code failed=""
  mkdir -p "$logs" "$work/output"
  for p in "${programs[@]}"; do
    DAYRULE_TEST_OUTPUT="$work/output" timeout "$limit" "$build/tests/$p" --gtest_fail_fast \
      --gtest_color=no >"$logs/$tag.$p.log" 2>&1 &
    pids+=($!)
  done
  for i in "${!pids[@]}"; do
    code=0
    wait "${pids[$i]}" || code=$?
    one=$(describe_failure "${programs[$i]}" "$tag" "$code")
    [ -n "$one" ] && failed+="$one"$'\n'
  done
  if [ -z "$failed" ]; then
    code=0
    timeout "$limit" python3 "$src/tests/e2e/demo_window_e2e.py" \
      --program "$build/demo/dayrule-demo" --output "$work/e2e-output" \
      >"$logs/$tag.e2e.log" 2>&1 || code=$?
    failed=$(describe_failure e2e "$tag" "$code")
  fi
  printf '%s' "$failed"
}

# For a test program that ended with `code`: nothing when it passed, else "program: the first
# failing test" (or where it stopped or ran out of time).
describe_failure() {
  local p=$1 tag=$2 code=$3 first
  [ "$code" -eq 0 ] && return 0
  first=$(grep -m1 -E '^\[  FAILED  \] |^FAILED: ' "$logs/$tag.$p.log" |
    sed -E 's/^\[  FAILED  \] //; s/^FAILED: //; s/ \([0-9]+ ms\)$//; s/, where GetParam.*//' || true)
  if [ -z "$first" ]; then
    first=$(grep -E '^\[ RUN      \] ' "$logs/$tag.$p.log" | tail -n1 | sed 's/^\[ RUN      \] //' || true)
    if [ "$code" -eq 124 ]; then
      first="timed out after ${limit}s in ${first:-?}"
    else
      first="stopped (code $code) in ${first:-?}"
    fi
  fi
  printf '%s: %s' "$p" "$first"
}

main() {
  local check_only=0
  local wanted=()
  for a in "$@"; do
    if [ "$a" = "--check" ]; then check_only=1; else wanted+=("$a"); fi
  done

  # The table must match the tree before anything is built.
  if ! table_tool check "$root"; then
    echo "mutants: scripts/mutants.txt no longer matches the code; fix the entries named above"
    exit 1
  fi
  [ "$check_only" -eq 1 ] && { echo "mutants: every entry finds its line"; exit 0; }
  mapfile -t names < <(table_tool names)
  if [ ${#wanted[@]} -gt 0 ]; then
    for n in "${wanted[@]}"; do
      printf '%s\n' "${names[@]}" | grep -qx -- "$n" || { echo "mutants: no fault named $n"; exit 1; }
    done
    names=("${wanted[@]}")
  fi

  local started=$SECONDS
  sync_scratch
  cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDAYRULE_BUILD_BENCH=OFF >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; exit 1; }
  echo "mutants: building the scratch copy"
  cmake --build "$build" >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log"; exit 1; }
  local failed
  failed=$(run_tests baseline)
  if [ -n "$failed" ]; then
    echo "mutants: the tests fail without any fault:"
    echo "$failed"
    exit 1
  fi
  echo "mutants: the tests pass on the scratch copy ($((SECONDS - started))s); ${#names[@]} faults"

  local survived=() broken=() name where caught t0
  for name in "${names[@]}"; do
    t0=$SECONDS
    where=$(table_tool apply "$name" "$src") || { broken+=("$name"); continue; }
    if ! cmake --build "$build" >"$logs/$name.build.log" 2>&1; then
      echo "BROKEN   $name ($where): the fault does not build; see $logs/$name.build.log"
      broken+=("$name")
    else
      caught=$(run_tests "$name")
      if [ -n "$caught" ]; then
        echo "caught   $name ($where, $((SECONDS - t0))s)"
        printf '%s\n' "$caught" | sed 's/^/           by /'
      else
        echo "SURVIVED $name ($where): $(table_tool describe "$name")"
        survived+=("$name")
      fi
    fi
    # Back to the tree's text, with a new time, so the next build compiles it again.
    local file
    file=$(table_tool file "$name")
    cp "$root/$file" "$src/$file"
  done
  # Leave the scratch build as the tree is.
  cmake --build "$build" >"$work/build.log" 2>&1 || true

  echo "mutants: ${#names[@]} faults in $((SECONDS - started))s: $((${#names[@]} - ${#survived[@]} - ${#broken[@]})) caught, ${#survived[@]} survived, ${#broken[@]} broken"
  if [ ${#survived[@]} -gt 0 ] || [ ${#broken[@]} -gt 0 ]; then
    [ ${#survived[@]} -gt 0 ] && echo "mutants: survived: ${survived[*]}"
    [ ${#broken[@]} -gt 0 ] && echo "mutants: broken (fix their entries): ${broken[*]}"
    exit 1
  fi
}

main "$@"
