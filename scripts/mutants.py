#!/usr/bin/env python3
"""The mutation check; scripts/mutants.sh says what it does and how to run it."""

import argparse
import os
import queue
import re
import shutil
import signal
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mutants_generate as mg  # noqa: E402
import mutants_source as ms  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = "scripts/mutants.txt"
EQUIVALENT = "scripts/mutants-equivalent.txt"
BASE = "scripts/mutants-base.txt"

# The test programs, the program that tests each product folder, and the end-to-end tests
# of the two programs (ctest's names), which run only when every test program passed.
PROGRAMS = ("platform_tests", "hidpi_tests", "qt_host_tests", "widget_tests",
            "widget_hidpi_tests", "schedule_tests", "demo_tests", "dayrule_tests")
OWN_PROGRAM = (("platform/qt/", ("qt_host_tests", "hidpi_tests")), ("platform/", ("platform_tests",)),
               ("Dayrule/", ("dayrule_tests",)), ("widget/schedule/", ("schedule_tests",)),
               ("widget/", ("widget_tests", "widget_hidpi_tests")),
               ("demo/", ("demo_tests",)))
END_TO_END = (("demo/dayrule-demo", ("e2e.DemoWindow",)),
              ("examples/dayrule-example", ("e2e.Example", "e2e.ExampleKeys",
                                            "e2e.ExampleSchedule", "e2e.ExampleAccessible")),
              ("examples/week/dayrule-week-example", ("e2e.WeekExample",)))
# The table's faults also run the demo window's end-to-end test, as they always have.
TABLE_END_TO_END = ("e2e.DemoWindow",)

print_lock = threading.Lock()
# Off with --no-end-to-end: a survivor of the test programs is then reported as one.
END_TO_END_ON = True


def say(*lines):
    with print_lock:
        for line in lines:
            print(line, flush=True)


# ---- the reviewed files: the fault table and the equivalent mutants -----------------------------

TABLE_KEYS = ("fault", "file", "in", "after", "find", "put", "why")
OPTIONAL = ("in", "after")


def read_entries(path, first_key):
    """Blocks of `key value` lines, apart by blank lines; `#` lines are comments. Returns the
    entries (dicts, with the line they start on) and the problems found in the file itself."""
    entries, entry, problems = [], None, []
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if line.startswith("#"):
                continue
            if not line.strip():
                entry = None
                continue
            key, _, value = line.partition(" ")
            if key not in TABLE_KEYS or (first_key != "fault" and key == "fault"):
                problems.append(f"{path}:{number}: unknown key '{key}'")
                continue
            if entry is None:
                if first_key == "fault" and key != "fault":
                    problems.append(f"{path}:{number}: '{key}' before any 'fault'")
                    continue
                entry = {"line": number}
                entries.append(entry)
            if key in entry:
                problems.append(f"{path}:{number}: '{key}' twice in one entry")
            entry[key] = value.lstrip(" ")
    names = set()
    for e in entries:
        where = f"{path}:{e['line']}" + (f": fault {e['fault']}" if "fault" in e else "")
        for key in TABLE_KEYS:
            if key == "fault" and first_key != "fault":
                continue
            if key in OPTIONAL and key not in e:
                continue
            if key not in e or (key != "put" and not e[key]):
                problems.append(f"{where}: no '{key}'")
        if "fault" in e:
            if e["fault"] in names:
                problems.append(f"{where}: the name is used twice")
            names.add(e["fault"])
    return entries, problems


def entry_where(path, e):
    name = f": fault {e['fault']}" if "fault" in e else ""
    return f"{path}:{e['line']}{name}"


def place(tree, files, e):
    """Where an entry's line is in `tree`: (file, line index) or (None, problem)."""
    return ms.locate(tree, files, e)


def check_table(tree, files, entries):
    problems = []
    for e in entries:
        if "find" not in e or "file" not in e:
            continue
        spot, problem = place(tree, files, e)
        if problem:
            problems.append(f"{entry_where(TABLE, e)}: {problem}; update the entry")
    return problems


def moved_notes(tree, files, path, entries):
    """Entries found in another file than the one they name: they work, but say so."""
    notes = []
    for e in entries:
        if "find" not in e or "file" not in e:
            continue
        spot, _ = place(tree, files, e)
        if spot and spot[0] != e["file"]:
            notes.append(f"{entry_where(path, e)}: found in {spot[0]} (the entry names "
                         f"{e['file']})")
    return notes


def equivalent_spots(tree, files, entries, generated):
    """Which generated mutant each entry of the equivalents file names: {(file, line, mutated
    line): entry}, and the problems of the entries that name none or more than one place."""
    spots, problems = {}, []
    by_place = {}
    for m in generated:
        by_place.setdefault((m.path, m.line), []).append(m)
    for e in entries:
        spot, problem = place(tree, files, e)
        where = entry_where(EQUIVALENT, e)
        if problem:
            problems.append(f"{where}: {problem}; update the entry")
            continue
        path, line = spot
        text = ms.load(tree, path).lines[line]
        mutated = text.replace(e["find"], e["put"], 1)
        same = [m for m in by_place.get(spot, []) if m.after == mutated]
        if not same:
            problems.append(f"{where}: no generated mutant of {path}:{line + 1} turns it into "
                            f"'{mutated.strip()}'; update or remove the entry")
            continue
        spots[(path, line, mutated)] = e
    return spots, problems


def generate_all(tree, files):
    out = []
    for path in files:
        out += mg.generate(ms.load(tree, path))
    return out


# ---- what a change touched -----------------------------------------------------------------------

def git(*args, check=True):
    return subprocess.run(["git", *args], cwd=ROOT, capture_output=True, text=True,
                          check=check)


def read_base():
    base, seed = None, 1
    path = os.path.join(ROOT, BASE)
    if os.path.isfile(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                key, _, value = line.strip().partition(" ")
                if key == "base":
                    base = value.strip()
                elif key == "seed":
                    seed = int(value)
    return base, seed


def touched_lines(base):
    """The product lines the change made since `base` (its commits and what is not committed
    yet, new files whole): {file: set of line indices}, and a note of what was compared."""
    if not base:
        return {}, "no base commit recorded: no file counts as touched"
    probe = git("rev-parse", "--verify", "--quiet", base + "^{commit}", check=False)
    if probe.returncode != 0:
        return {}, (f"the base commit {base[:12]} is not in this clone (a shallow clone?): no "
                    f"file counts as touched")
    fork = git("merge-base", base, "HEAD", check=False).stdout.strip() or base
    diff = git("diff", "-U0", "-M", "--no-color", "--no-ext-diff", fork, "--",
               *ms.PRODUCT_DIRS).stdout
    touched, current = {}, None
    for line in diff.split("\n"):
        if line.startswith("+++ "):
            path = line[4:]
            current = path[2:] if path.startswith("b/") else None
            if current and not ms.is_product(current):
                current = None
        elif line.startswith("@@") and current:
            m = re.match(r"@@ -\S+ \+(\d+)(?:,(\d+))? @@", line)
            start, count = int(m.group(1)), int(m.group(2) or "1")
            lines = touched.setdefault(current, set())
            if count == 0:
                lines.update((start - 1, start))  # a removal: the lines on both sides of it
            else:
                lines.update(range(start - 1, start - 1 + count))
    for path in git("ls-files", "-o", "--exclude-standard", "--",
                    *ms.PRODUCT_DIRS).stdout.split("\n"):
        if path and ms.is_product(path):
            touched[path] = set(range(len(ms.load(ROOT, path).lines)))
    return touched, f"changes since {fork[:12]}"


# ---- the scratch copies ---------------------------------------------------------------------------

class Scratch:
    """A copy of the tree and its build, where one mutant at a time is put in, built and
    tested."""

    def __init__(self, folder, jobs):
        self.folder = folder
        self.src = os.path.join(folder, "src")
        self.build = os.path.join(folder, "build")
        self.logs = os.path.join(folder, "logs")
        self.jobs = jobs
        self.durations = {}
        self.programs = []
        os.makedirs(self.logs, exist_ok=True)

    def sync(self, files):
        """Copies the tree's files whose content differs (with a new time, so that a file
        restored after a fault is compiled again) and removes the ones the tree no longer
        has."""
        wanted = set(files)
        for f in files:
            source, target = os.path.join(ROOT, f), os.path.join(self.src, f)
            if not os.path.isfile(source):
                continue
            if os.path.isfile(target) and _same(source, target):
                continue
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(source, target)
        for folder, _, names in os.walk(self.src):
            for name in names:
                full = os.path.join(folder, name)
                if os.path.relpath(full, self.src) not in wanted:
                    os.remove(full)

    def configure(self):
        cmd = ["cmake", "-S", self.src, "-B", self.build, "-G", "Ninja",
               "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DDAYRULE_BUILD_BENCH=OFF",
               # The optimised build the tests run in, without the debug information, which
               # only makes every compile and link of a mutant slower.
               "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"]
        r = subprocess.run(cmd, capture_output=True, text=True)
        if r.returncode != 0:
            sys.exit(r.stdout + r.stderr + "\nmutants: the scratch copy does not configure")

    def ninja(self, targets, log=None, dry=False):
        cmd = ["ninja", "-C", self.build, f"-j{self.jobs}"] + (["-n"] if dry else []) + list(targets)
        r = subprocess.run(cmd, capture_output=True, text=True)
        if log:
            with open(log, "w", encoding="utf-8") as f:
                f.write(r.stdout + r.stderr)
        return r

    def uses(self, target, path):
        """Whether a target is built from a file of the tree: from the inputs ninja lists for it
        and the headers its objects were compiled with (ninja's log of dependencies), both
        read once from the clean build."""
        if not hasattr(self, "_inputs"):
            self._inputs, self._headers = {}, {}
            r = subprocess.run(["ninja", "-C", self.build, "-t", "deps"], capture_output=True,
                               text=True, check=True)
            obj = None
            for line in r.stdout.split("\n"):
                if line and not line.startswith(" "):
                    obj = os.path.normpath(os.path.join(self.build, line.split(":", 1)[0]))
                    self._headers[obj] = set()
                elif line.strip() and obj:
                    self._headers[obj].add(os.path.normpath(
                        os.path.join(self.build, line.strip())))
        if target not in self._inputs:
            r = subprocess.run(["ninja", "-C", self.build, "-t", "inputs", target],
                               capture_output=True, text=True)
            self._inputs[target] = {os.path.normpath(os.path.join(self.build, x))
                                    for x in r.stdout.split("\n") if x}
        full = os.path.normpath(os.path.join(self.src, path))
        inputs = self._inputs[target]
        return full in inputs or any(full in self._headers.get(i, ()) for i in inputs)

    def build_all(self):
        r = self.ninja([], log=os.path.join(self.folder, "build.log"))
        if r.returncode != 0:
            sys.exit("\n".join((r.stdout + r.stderr).split("\n")[-40:]) +
                     "\nmutants: the scratch copy does not build")
        self.programs = [p for p in PROGRAMS
                         if os.access(os.path.join(self.build, "tests", p), os.X_OK)]

    def run_program(self, program, tag, limit):
        """Runs one test program; None when it passed, else the first failing test (or where it
        stopped or ran out of time)."""
        log = os.path.join(self.logs, f"{tag}.{program}.log")
        env = dict(os.environ, DAYRULE_TEST_OUTPUT=os.path.join(self.folder, "output"))
        with open(log, "w", encoding="utf-8") as out:
            try:
                p = subprocess.Popen([os.path.join(self.build, "tests", program),
                                      "--gtest_fail_fast", "--gtest_color=no", "--gtest_brief=1"],
                                     stdout=out, stderr=subprocess.STDOUT, env=env,
                                     start_new_session=True)
                code = p.wait(timeout=limit)
            except subprocess.TimeoutExpired:
                os.killpg(p.pid, 9)
                p.wait()
                code = 124
        if code == 0:
            return None
        return f"{program}: {_first_failure(log, code, limit)}"

    def run_end_to_end(self, tests, tag):
        log = os.path.join(self.logs, f"{tag}.e2e.log")
        pattern = "^(" + "|".join(re.escape(t) for t in tests) + ")$"
        with open(log, "w", encoding="utf-8") as out:
            r = subprocess.run(["ctest", "--test-dir", self.build, "-R", pattern,
                                "--stop-on-failure", "--output-on-failure"],
                               stdout=out, stderr=subprocess.STDOUT)
        if r.returncode == 0:
            return None
        with open(log, encoding="utf-8", errors="replace") as f:
            failed = re.findall(r"\d+ - (e2e\.\w+) \(", f.read())
        return f"e2e: {failed[0] if failed else 'failed'} (see {log})"

    def baseline(self):
        """Every program must pass before any fault goes in; their times set the limits."""
        for p in self.programs:
            t0 = time.monotonic()
            failed = self.run_program(p, "baseline", 600)
            if failed:
                sys.exit(f"mutants: the tests fail without any fault: {failed}")
            self.durations[p] = time.monotonic() - t0

    def limit(self, program):
        """A mutant's time for one program: several times the time it takes unmutated."""
        return max(30.0, 6 * self.durations.get(program, 30.0))

    def write(self, path, lines):
        with open(os.path.join(self.src, path), "w", encoding="utf-8") as f:
            f.write("\n".join(lines))

    def restore(self, path):
        shutil.copyfile(os.path.join(ROOT, path), os.path.join(self.src, path))


def _same(a, b):
    if os.path.getsize(a) != os.path.getsize(b):
        return False
    with open(a, "rb") as f, open(b, "rb") as g:
        return f.read() == g.read()


def _first_failure(log, code, limit):
    with open(log, encoding="utf-8", errors="replace") as f:
        text = f.read()
    m = re.search(r"^\[  FAILED  \] (.+?)(?: \(\d+ ms\))?(?:, where GetParam.*)?$", text, re.M)
    if m:
        return m.group(1)
    runs = re.findall(r"^\[ RUN      \] (.+)$", text, re.M)
    last = runs[-1] if runs else "?"
    if code == 124:
        return f"timed out after {limit:.0f}s in {last}"
    return f"stopped (code {code}) in {last}"


def tree_files():
    out = git("ls-files", "-co", "--exclude-standard").stdout.split("\n")
    return sorted(f for f in out if f and os.path.isfile(os.path.join(ROOT, f)))


def make_scratch(folder, jobs, files):
    s = Scratch(folder, jobs)
    s.sync(files)
    s.configure()
    s.build_all()
    s.baseline()
    return s


# ---- the table --------------------------------------------------------------------------------------

def run_table(scratch, files, entries):
    """Each fault of the table, with every test program at once and the demo window's
    end-to-end test when they all pass. Returns (survived, broken)."""
    survived, broken = [], []
    limit = float(os.environ.get("MUTANTS_TEST_SECONDS", "180"))
    for e in entries:
        t0 = time.monotonic()
        spot, problem = place(scratch.src, files, e)
        if problem:
            say(f"BROKEN   {e['fault']}: {problem}")
            broken.append(e["fault"])
            continue
        path, line = spot
        lines = ms.load(scratch.src, path).lines
        mutated = list(lines)
        mutated[line] = mutated[line].replace(e["find"], e["put"], 1)
        scratch.write(path, mutated)
        where = f"{path}:{line + 1}"
        try:
            r = scratch.ninja([], log=os.path.join(scratch.logs, f"{e['fault']}.build.log"))
            if r.returncode != 0:
                say(f"BROKEN   {e['fault']} ({where}): the fault does not build; see "
                    f"{scratch.logs}/{e['fault']}.build.log")
                broken.append(e["fault"])
                continue
            caught = _run_parallel(scratch, e["fault"], limit)
            if not caught:
                failed = scratch.run_end_to_end(TABLE_END_TO_END, e["fault"])
                caught = [failed] if failed else []
            if caught:
                say(f"caught   {e['fault']} ({where}, {time.monotonic() - t0:.0f}s)",
                    *[f"           by {c}" for c in caught])
            else:
                say(f"SURVIVED {e['fault']} ({where}): {e['file']}: {e['why']}")
                survived.append(e["fault"])
        finally:
            scratch.restore(path)
    return survived, broken


def _run_parallel(scratch, tag, limit):
    results = {}
    threads = [threading.Thread(target=lambda p=p: results.__setitem__(
        p, scratch.run_program(p, tag, limit))) for p in scratch.programs]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    return [results[p] for p in scratch.programs if results[p]]


# ---- generated faults ---------------------------------------------------------------------------

def program_order(path, programs, durations):
    """The program that tests the file's folder first, then the others fastest first."""
    own = next((names for prefix, names in OWN_PROGRAM if path.startswith(prefix)), ())
    rest = sorted((p for p in programs if p not in own), key=lambda p: durations.get(p, 0))
    return [p for p in own if p in programs] + rest


def run_one(scratch, m, tag):
    """Puts one generated mutant in, builds what depends on it program by program and tests,
    stopping at the first failure. Returns (outcome, detail): caught, survived or broken."""
    lines = ms.load(ROOT, m.path).lines
    if m.line >= len(lines) or lines[m.line] != m.before:
        # The tree changed under a long run: this mutant no longer fits its file.
        return "broken", "the file changed since the mutants were made"
    scratch.write(m.path, m.mutated(lines))
    try:
        programs = [p for p in program_order(m.path, scratch.programs, scratch.durations)
                    if scratch.uses(f"tests/{p}", m.path)]
        for p in programs:
            r = scratch.ninja([f"tests/{p}"], log=os.path.join(scratch.logs, f"{tag}.build.log"))
            if r.returncode != 0:
                return "broken", f"does not build (see {scratch.logs}/{tag}.build.log)"
            failed = scratch.run_program(p, tag, scratch.limit(p))
            if failed:
                return "caught", failed
        ends = []
        for target, tests in END_TO_END if END_TO_END_ON else ():
            if os.path.exists(os.path.join(scratch.build, target)) and scratch.uses(target, m.path):
                ends.append((target, tests))
        for target, tests in ends:
            r = scratch.ninja([target], log=os.path.join(scratch.logs, f"{tag}.build.log"))
            if r.returncode != 0:
                return "broken", f"does not build (see {scratch.logs}/{tag}.build.log)"
            failed = scratch.run_end_to_end(tests, tag)
            if failed:
                return "caught", failed
        if not programs and not ends:
            return "survived", "no test program or end-to-end test uses this code"
        return "survived", ""
    finally:
        scratch.restore(m.path)


def equivalent_block(m):
    """The entry that lists a survivor in the equivalents file, its reason left to write."""
    source = ms.load(ROOT, m.path)
    scope = ms.lines_in(source, m.anchor)
    stripped = m.before.strip()
    out = [f"file   {m.path}"]
    if m.anchor:
        out.append(f"in     {m.anchor}")
    same = [i for i in scope if stripped in source.lines[i]]
    if len(same) > 1:
        above = [i for i in scope if i < m.line and
                 sum(source.lines[i].strip() in source.lines[j] for j in scope) == 1
                 and source.lines[i].strip()]
        if above:
            out.append(f"after  {source.lines[above[-1]].strip()}")
    out.append(f"find   {stripped}")
    out.append(f"put    {m.after.strip()}")
    out.append("why    ")
    return out


# What a mutant costs on two cores, estimated from the tree alone so that the sample does not
# depend on the machine: a few seconds to link and test, and for each compiled file that
# includes the mutated file (itself, for a .cpp file) its compile time, twice, since the file
# is compiled again once the fault is taken out.
FIXED_SECONDS = 4.0
COMPILE_SECONDS = 0.8


def estimate(m, units):
    return FIXED_SECONDS + 2 * COMPILE_SECONDS * units.get(m.path, 1)


def spread(mutants):
    """The seeded order, one mutant of each line before the second of any: (rank on its line,
    key)."""
    rank, out = {}, []
    for m in sorted(mutants, key=lambda m: m.key):
        spot = (m.path, m.line)
        rank[spot] = rank.get(spot, 0) + 1
        out.append((rank[spot], m.key, m))
    return [m for _, _, m in sorted(out, key=lambda x: (x[0], x[1]))]


def select(mutants, touched, budget, units, count=None):
    """The sample: the mutants on the lines a change touched, then the rest of the files it
    touched, then all other product files, each in the seeded order, while their estimated
    cost fits the budget (one that does not fit is passed over for a cheaper one); the
    touched files get two thirds of the budget at most, so that some of all the others always
    run. `count` caps the number."""
    for m in mutants:
        lines = touched.get(m.path)
        m.tier = 3 if lines is None else (1 if any(e[0] in lines for e in m.edits) else 2)
    near = spread([m for m in mutants if m.tier == 1]) + spread([m for m in mutants if m.tier == 2])
    far = spread([m for m in mutants if m.tier == 3])
    chosen, left = [], budget

    def fill(pool, room):
        nonlocal left
        used = 0.0
        for m in pool:
            if count is not None and len(chosen) >= count:
                break
            cost = estimate(m, units)
            if cost <= room - used and cost <= left:
                chosen.append(m)
                used += cost
                left -= cost
        return used

    fill(near, budget * 2 / 3 if far else budget)
    fill(far, left)
    return chosen


def run_generated(scratches, chosen, seconds):
    """Runs the chosen mutants on the scratch copies (one worker each). Returns the results in
    the order of `chosen`: (mutant, outcome, detail, seconds), outcome None where the time
    ran out before it started."""
    work = queue.Queue()
    for i, m in enumerate(chosen):
        work.put((i, m))
    results = [None] * len(chosen)
    started = time.monotonic()

    def worker(scratch):
        while True:
            try:
                i, m = work.get_nowait()
            except queue.Empty:
                return
            if STOP.is_set():
                return
            if seconds and time.monotonic() - started > seconds:
                results[i] = (m, None, "", 0)
                continue
            t0 = time.monotonic()
            outcome, detail = run_one(scratch, m, f"g{i}")
            took = time.monotonic() - t0
            results[i] = (m, outcome, detail, took)
            label = {"caught": "caught  ", "survived": "SURVIVED", "broken": "broken  "}[outcome]
            lines = [f"{label} {m.describe()} ({took:.0f}s)"]
            if detail:
                lines.append(f"           {'by ' if outcome == 'caught' else ''}{detail}")
            if outcome == "survived":
                lines += ["           list it in " + EQUIVALENT + " with the reason, or kill it:"]
                lines += ["             " + x for x in equivalent_block(m)]
            say(*lines)

    threads = [threading.Thread(target=worker, args=(s,)) for s in scratches]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    return results


def _some(names, most=8):
    if not names:
        return "none"
    more = f" and {len(names) - most} more" if len(names) > most else ""
    return ", ".join(names[:most]) + more


def in_paths(path, paths):
    return any(path == p.rstrip("/") or path.startswith(p.rstrip("/") + "/") for p in paths)


# ---- the command ---------------------------------------------------------------------------------

STOP = threading.Event()


def _stop(signum, frame):
    # Leave through the finally clauses, which take the fault out of the scratch copy; the
    # workers finish the mutant they are on and take no other.
    STOP.set()
    raise SystemExit(128 + signum)


def main():
    signal.signal(signal.SIGTERM, _stop)
    signal.signal(signal.SIGHUP, _stop)
    ap = argparse.ArgumentParser(add_help=True, description="The mutation check (see "
                                 "scripts/mutants.sh).")
    ap.add_argument("names", nargs="*", help="only these faults of the table")
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--table", action="store_true", help="only the table")
    ap.add_argument("--generated", action="store_true", help="only the generated sample")
    ap.add_argument("--every", nargs="+", metavar="PATH",
                    help="every generated mutant of these files or folders")
    ap.add_argument("--list", nargs="*", metavar="PATH", default=None,
                    help="print the generated mutants (of these paths, or the sample)")
    ap.add_argument("--base", help="count the touched lines from this commit")
    ap.add_argument("--seed", type=int)
    ap.add_argument("--budget", type=float,
                    default=float(os.environ.get("MUTANTS_BUDGET", "900")))
    ap.add_argument("--count", type=int, default=None)
    ap.add_argument("--seconds", type=float,
                    default=float(os.environ.get("MUTANTS_SECONDS", "1800")))
    ap.add_argument("--jobs", type=int, default=int(os.environ.get("MUTANTS_JOBS", "1")))
    ap.add_argument("--skip", nargs="+", metavar="LOG",
                    help="with --every: leave out the mutants these logs report")
    ap.add_argument("--again", metavar="LOG",
                    help="the generated mutants that a run printed as SURVIVED in LOG")
    ap.add_argument("--no-end-to-end", action="store_true",
                    help="generated mutants: the test programs only (a quicker local look)")
    ap.add_argument("--advance-base", nargs="?", const="HEAD", metavar="REV")
    a = ap.parse_args()
    os.chdir(ROOT)
    global END_TO_END_ON
    END_TO_END_ON = not a.no_end_to_end

    if a.advance_base:
        commit = git("rev-parse", a.advance_base + "^{commit}").stdout.strip()
        write_base(commit, int(commit[:8], 16) % 100000)
        print(f"mutants: {BASE} now counts from {commit[:12]}; run `bash scripts/mutants.sh "
              f"--generated` to see the new sample pass, then commit the file")
        return 0

    files = ms.product_files(ROOT)
    entries, problems = read_entries(TABLE, "fault")
    equivalents, eq_problems = read_entries(EQUIVALENT, "file") \
        if os.path.isfile(os.path.join(ROOT, EQUIVALENT)) else ([], [])
    problems += check_table(ROOT, files, entries) + eq_problems
    generated = generate_all(ROOT, files)
    listed, problems2 = equivalent_spots(ROOT, files, equivalents, generated)
    problems += problems2
    for note in moved_notes(ROOT, files, TABLE, entries) + \
            moved_notes(ROOT, files, EQUIVALENT, equivalents):
        print(f"mutants: note: {note}")
    if problems:
        print("\n".join(problems))
        print(f"mutants: {TABLE} or {EQUIVALENT} no longer matches the code; fix the entries "
              f"named above")
        return 1
    if a.check:
        print(f"mutants: every entry of {TABLE} ({len(entries)}) and {EQUIVALENT} "
              f"({len(equivalents)}) finds its place")
        return 0

    def is_listed(m):
        return (m.path, m.line, m.after) in listed

    base, seed = read_base()
    if a.base:
        base = a.base
    if a.seed is not None:
        seed = a.seed
    mg.keyed(seed, generated)
    candidates = [m for m in generated if not is_listed(m)]

    if a.again:
        with open(a.again, encoding="utf-8") as f:
            wanted = {re.sub(r" \(\d+s\)$", "", line[len("SURVIVED "):].rstrip("\n"))
                      for line in f if line.startswith("SURVIVED ")}
        chosen = [m for m in candidates if m.describe() in wanted]
        a.every = ["(again)"]
        sample_note = f"the survivors of {a.again} not listed since: {len(chosen)}"
    elif a.every:
        # In the order of the paths given, so that the one of most interest comes first.
        chosen = sorted((m for m in candidates if in_paths(m.path, a.every)),
                        key=lambda m: next(i for i, p in enumerate(a.every)
                                           if in_paths(m.path, [p])))
        if a.skip:
            done = set()
            for log in a.skip:
                with open(log, encoding="utf-8") as f:
                    done |= {re.sub(r" \(\d+s\)$", "", line[9:].rstrip("\n")) for line in f
                             if re.match(r"(caught  |SURVIVED|broken  ) ", line)}
            chosen = [m for m in chosen if m.describe() not in done]
        every = [m for m in generated if in_paths(m.path, a.every)]
        sample_note = (f"every generated mutant of {' '.join(a.every)}: {len(every)}, of which "
                       f"{sum(1 for m in every if is_listed(m))} listed as equivalent"
                       + (f" and {len(every) - len(chosen) - sum(1 for m in every if is_listed(m))}"
                          f" reported in {' '.join(a.skip)}" if a.skip else "")
                       + f": {len(chosen)} to run")
    else:
        touched, compared = touched_lines(base)
        units = ms.translation_units(ROOT)
        chosen = select(candidates, touched, a.budget, units, a.count)
        near = sum(1 for m in candidates if m.tier < 3)
        cost = sum(estimate(m, units) for m in chosen)
        sample_note = (
            f"{len(generated)} generated from {len(files)} product files, "
            f"{len(generated) - len(candidates)} listed as equivalent; seed {seed}; {compared}: "
            f"{len(touched)} files touched ({_some(sorted(touched))}), "
            f"{near} mutants in them; sampled {len(chosen)} (an estimated {cost:.0f}s of "
            f"the budget of {a.budget:.0f}s): "
            f"{sum(1 for m in chosen if m.tier == 1)} on touched lines, "
            f"{sum(1 for m in chosen if m.tier == 2)} elsewhere in touched files, "
            f"{sum(1 for m in chosen if m.tier == 3)} from the other files")

    if a.list is not None:
        paths = a.list
        shown = [m for m in generated if in_paths(m.path, paths)] if paths else chosen
        for m in shown:
            print(("listed   " if is_listed(m) else f"tier {m.tier}   ") + m.describe())
        print(f"mutants: {len(shown)} mutants" + ("" if paths else f"; {sample_note}"))
        return 0

    run_table_part = not a.generated and not a.every
    run_generated_part = not a.table and not a.names
    if a.names:
        known = {e["fault"] for e in entries}
        for n in a.names:
            if n not in known:
                print(f"mutants: no fault named {n}")
                return 1
        entries = [e for e in entries if e["fault"] in a.names]

    work = os.environ.get("MUTANTS_DIR", os.path.join(ROOT, "build-mutants"))
    jobs = max(1, a.jobs)
    cores = len(os.sched_getaffinity(0)) or 2
    tree = tree_files()
    started = time.monotonic()
    print("mutants: building the scratch copy")
    first = make_scratch(work, cores, tree)
    first.jobs = max(1, cores // jobs)
    print(f"mutants: the tests pass on the scratch copy ({time.monotonic() - started:.0f}s): "
          + ", ".join(f"{p} {first.durations[p]:.1f}s" for p in first.programs))
    status = 0
    if run_table_part:
        t0 = time.monotonic()
        survived, broken = run_table(first, files, entries)
        caught = len(entries) - len(survived) - len(broken)
        print(f"mutants: {len(entries)} faults of the table in {time.monotonic() - t0:.0f}s: "
              f"{caught} caught, {len(survived)} survived, {len(broken)} broken")
        if survived:
            print(f"mutants: survived: {' '.join(survived)}")
        if broken:
            print(f"mutants: broken (fix their entries): {' '.join(broken)}")
        if survived or broken:
            status = 1
    if run_generated_part:
        print(f"mutants: generated faults: {sample_note}")
        scratches = [first]
        if jobs > 1 and len(chosen) > 1:
            extra = []
            threads = []
            for k in range(1, jobs):
                def make(k=k):
                    extra.append(make_scratch(os.path.join(work, f"worker-{k}"),
                                              max(1, cores // jobs), tree))
                threads.append(threading.Thread(target=make))
            for t in threads:
                t.start()
            for t in threads:
                t.join()
            scratches += extra
        t0 = time.monotonic()
        results = run_generated(scratches, chosen, 0 if a.every else a.seconds)
        ran = [r for r in results if r and r[1]]
        caught = [r for r in ran if r[1] == "caught"]
        survived = [r for r in ran if r[1] == "survived"]
        broken = [r for r in ran if r[1] == "broken"]
        skipped = len(results) - len(ran)
        built = len(ran) - len(broken)
        score = f"{len(caught)}/{built}" + (f" ({100 * len(caught) / built:.0f}%)" if built else "")
        print(f"mutants: generated faults in {time.monotonic() - t0:.0f}s: {len(ran)} run, "
              f"score {score} caught of those that built, {len(survived)} survived, "
              f"{len(broken)} did not build")
        if skipped:
            print(f"mutants: the time budget ({a.seconds:.0f}s) ran out: {skipped} of the "
                  f"sample not run")
        if survived:
            print("mutants: survivors (kill each with a test, or list it in "
                  f"{EQUIVALENT} with the reason):")
            for m, _, detail, _ in survived:
                print(f"  {m.describe()}" + (f" ({detail})" if detail else ""))
            status = 1
    # Leave the scratch build as the tree is.
    first.ninja([], log=os.path.join(work, "build.log"))
    print(f"mutants: done in {time.monotonic() - started:.0f}s")
    return status


def write_base(commit, seed):
    with open(os.path.join(ROOT, BASE), encoding="utf-8") as f:
        head = [line for line in f if line.startswith("#")]
    with open(os.path.join(ROOT, BASE), "w", encoding="utf-8") as f:
        f.writelines(head)
        f.write(f"base {commit}\nseed {seed}\n")


if __name__ == "__main__":
    sys.exit(main())
