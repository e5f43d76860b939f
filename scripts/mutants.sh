#!/usr/bin/env bash
# The mutation check: faults put into a scratch copy of the tree one at a time, each of which must
# make a test fail. Two kinds:
#
# - The table, scripts/mutants.txt: one-line faults written by hand, each with what goes wrong for
#   the user. Every one runs, with every test program at once (platform_tests, qt_host_tests,
#   hidpi_tests, dayrule_tests, demo_tests, widget_tests, widget_hidpi_tests, schedule_tests)
#   and the demo window's end-to-end test when those all pass; it prints the programs that
#   caught the fault and the first failing test in each.
#
# - Generated faults, made from the product's source (platform/, Dayrule/, widget/, demo/; not
#   tests, bench, fuzz or the example) by scripts/mutants_generate.py: on every line of code, a
#   comparison made strict or non-strict or == and != swapped, an integer constant moved by one,
#   true and false swapped, a condition negated, a call that tells others of a change removed
#   (emit, On... events, notify/invalidate/update/redraw/report/sync/raise/present/refresh),
#   a returned value replaced (a bool negated, an integer by 0, a return before a void
#   function's last statement). Comments, strings, preprocessor lines, static_asserts,
#   asserts (compiled out in the check's build), prefetch hints, template arguments, array
#   bounds and enumerators are left alone. Each mutant is built
#   program by program (only the programs built from the mutated file), the program that tests
#   the file's folder first and the others fastest first, each stopping at its first failing
#   test and given six times its unmutated time (at least 30 s); when all pass, the end-to-end
#   tests of the demo, the example or the week example, where they are built from the file. A
#   mutant that does not build is counted apart. A survivor is either killed by a new test or
#   listed, with its reason, in scripts/mutants-equivalent.txt (same form as the table, without
#   `fault`); listed ones are not run. The check fails on any unlisted survivor.
#
#   What is sampled, and why: there are some 7,000 generated mutants, 5 to 100 s each on two
#   cores (a header included by many files costs most), many hours in all; CI has room for
#   about 15 minutes of them. So CI fills a budget (--budget, 900 s by default) of each mutant's
#   cost estimated from the tree alone (4 s to link and test, and 1.6 s for every compiled file
#   that includes the mutated one), so that the sample does not depend on the machine: first
#   the mutants on the lines the change touched, then the rest of the files it touched, in the
#   seeded order, one mutant of each line before a second of any; at most two thirds of the
#   budget go to those, the rest to all other product files in the seeded order. The order
#   comes from a hash of the seed and what each mutant is (its function, its line's text and
#   the change), not its file or line number: the same tree runs the same mutants every time,
#   and moving code does not change the sample. --seconds (1800 by default) stops starting new
#   ones on a machine much slower than planned, and says how many were left.
#
#   "The change" is what the tree holds beyond the commit recorded in scripts/mutants-base.txt
#   (with the seed): its commits since then, what is not committed yet and new files. The file
#   is part of the tree, so a fresh clone has it; where the clone lacks that commit (a shallow
#   clone), no file counts as touched and only the sample of all files runs. Each landing
#   moves the base: `bash scripts/mutants.sh --advance-base main` before handing in a branch
#   (the base becomes the main it was rebased onto, the seed a new one drawn from it), and the
#   check with the new seed passes before it is committed.
#
#   bash scripts/mutants.sh                  # the table, then the generated sample (CI)
#   bash scripts/mutants.sh NAME...          # only the named faults of the table
#   bash scripts/mutants.sh --table          # only the table
#   bash scripts/mutants.sh --generated      # only the generated sample
#   bash scripts/mutants.sh --every widget Dayrule/Paint.cpp --jobs 6
#                                            # every generated mutant of those files (locally:
#                                            # hours; --jobs runs scratch copies side by side)
#   bash scripts/mutants.sh --list [PATH...] # the sample (or every mutant of PATH), not run
#   bash scripts/mutants.sh --check          # only check that every entry of the table and of
#                                            # the equivalents still finds its one place
#   bash scripts/mutants.sh --again LOG      # the mutants a run printed as SURVIVED in LOG
#   options: --base REV (count the change from REV), --seed N, --budget S, --count N (at most
#   that many), --seconds S, --jobs N, --no-end-to-end (the test programs only: a quicker local
#   look), --skip LOG... (with --every: leave out what those logs report), --advance-base [REV]
#
# Entries name their place by file, function and text (see scripts/mutants.txt), looked for in
# the named file first and then in every product file, so moving code needs no edit; one that no
# longer matches exactly one place fails the check and is named.
#
# MUTANTS_DIR sets the scratch folder (default build-mutants, kept between runs so that the next
# run builds only what changed); MUTANTS_TEST_SECONDS the table's time per program (180 s);
# MUTANTS_BUDGET, MUTANTS_SECONDS and MUTANTS_JOBS the defaults of the options. The scratch copy
# is built without debug information, which only slows every compile and link of a mutant. Needs
# what the tests need (scripts/setup.sh) and python3.
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 scripts/mutants.py "$@"
