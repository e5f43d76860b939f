#!/usr/bin/env python3
"""Measures how long the demo window takes to answer after large pastes, and its resident size
over repeated ones.

Runs the real program in its own X server (Xvfb) as the paste test does. For each paste (one
line of 256 KiB, 1 MiB and 5 MiB without a break opportunity; 200,000 lines) a fresh program
gets the text pasted into Memo1 with Ctrl+V; then "&Set" is pressed. The seconds count from the
key press until the program answers a ping through its own event loop again (see
Session.answer_time). Then one program runs the paste rounds of the paste test and its resident
size is read after each round.

  python3 tests/e2e/paste_figures.py --program build/demo/dayrule-demo --output /tmp/figures

Needs Xvfb, xdotool, xwd and xclip. Standard library only. Not a test: it prints figures.
"""

import sys

import paste_e2e as pe
from harness import arguments, run_in_xvfb

PASTES = [
    ("one line of 256 KiB", lambda: pe.long_line(256)),
    ("one line of 1 MiB", lambda: pe.long_line(1024)),
    ("one line of 5 MiB", lambda: pe.long_line(5 * 1024)),
    ("200,000 lines", lambda: pe.many_lines("09:00")),
]


def measure_paste(display, program, output, name, text, limit):
    s = pe.PasteSession(display, program, output, limit)
    try:
        s.start()
        answer = s.paste(pe.MEMO1, text, replace=False)
        set_seconds = s.press_set()
        print(f"{name:>22}: answers after {answer:6.2f} s, Set after {set_seconds:6.2f} s more",
              flush=True)
    finally:
        s.close()


def measure_rounds(display, program, output, rounds, limit):
    s = pe.PasteSession(display, program, output, limit)
    try:
        s.start()
        print(f"{'start':>22}: {s.resident_kib() / 1024:7.1f} MiB resident", flush=True)
        s.paste(pe.MEMO2, pe.many_lines("11:00"))
        s.paste(pe.MEMO2, "10:00")
        for r in range(1, rounds + 1):
            pe.paste_round(s)
            print(f"{'round ' + str(r):>22}: {s.resident_kib() / 1024:7.1f} MiB resident",
                  flush=True)
    finally:
        s.close()


def main():
    parser = arguments(__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=pe.ROUNDS)
    parser.add_argument("--limit", type=float, default=600.0,
                        help="seconds to wait for an answer before giving up")
    parser.add_argument("--only", help="measure only the pastes whose name contains this")
    args = parser.parse_args()

    def body(display):
        for name, text in PASTES:
            if not args.only or args.only in name:
                measure_paste(display, args.program, args.output, name, text(), args.limit)
        if not args.only or args.only in "rounds":
            measure_rounds(display, args.program, args.output, args.rounds, args.limit)

    return run_in_xvfb(args.output, body, pe.TOOLS)


if __name__ == "__main__":
    sys.exit(main())
