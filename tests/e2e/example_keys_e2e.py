#!/usr/bin/env python3
"""End-to-end test of the example program (examples/) operated with the keyboard only.

Starts the real program in its own X server (Xvfb) with --print-ranges, gives its window the
input focus as a window manager would, presses Tab until the ruler shows its caret, then selects
with the arrows and Shift+arrows, stores with Enter and appends with Ctrl+Enter, and removes a
range with Delete, all with xdotool. Every step is checked on the screen (the caret, the blocks)
and in the list of ranges the program prints. Then closes the window the way a window manager
does and expects exit code 0.

Needs Xvfb, xdotool and xwd, and libX11 for the close request. Standard library only.
"""

import argparse
import sys
import time

from example_e2e import ExampleSession, _has_ruler, clock
from harness import Failure, expect, run_in_xvfb

SLOTS = 12


class KeySession(ExampleSession):
    def __init__(self, display, program, output):
        super().__init__(display, program, output)
        self.geometry = None

    def measure(self, screen):
        left, top, width, band = self.find_ruler(screen)
        expect((width - 4) % (4 * SLOTS) == 0, f"the ruler's width {width} breaks the width rule")
        self.geometry = (left, top, width, band, (width - 4) // (4 * SLOTS))

    def column(self, q):
        left, _, _, _, quarter = self.geometry
        return left + 2 + q * quarter + quarter // 2

    def block_row(self):
        band = self.geometry[3]
        return (band[0] + band[1]) // 2

    def caret_row(self):
        # The caret is a bar along the bottom of its step, above the focus rectangle's bottom row.
        return self.geometry[3][1] - 4

    def caret_at(self, screen, q, background):
        """The caret's bar inverts the background under step q."""
        inverted = tuple(255 - c for c in background)
        return screen.pixel(self.column(q), self.caret_row()) == inverted

    def keys(self, *names):
        self.xdo("key", "--delay", 40, *names)

    def shows(self, check, timeout):
        """Whether a screenshot passes check within timeout seconds."""
        deadline = time.monotonic() + timeout
        while True:
            if check(self.shot()):
                return True
            if time.monotonic() > deadline:
                return False
            time.sleep(0.05)


def run(display, program, output):
    s = KeySession(display, program, output)
    try:
        s.find_window("Dayrule example")
        s.wait_printed("ranges:")
        s.measure(s.wait_for("the ruler", lambda sc: _has_ruler(s, sc)))
        s.xdo("windowfocus", "--sync", s.window)
        first = s.shot()
        background = first.pixel(s.column(20), s.caret_row())

        # Tab goes round the window's widgets until it reaches the ruler again. Each Tab gets
        # time to arrive before the next, so none goes past the ruler unseen.
        for tabs in range(1, 21):
            s.keys("Tab")
            if s.shows(lambda sc: s.caret_at(sc, 0, background), 1.0):
                break
        else:
            raise Failure("Tab never gave the ruler the focus; screenshot in " +
                          s.save(s.shot(), "failed-no-caret"))
        print(f"example keys: the ruler took the focus after {tabs} Tab(s)")

        # From 08:00, four steps right: 09:00. Shift+Right five times reaches 10:15, and Enter
        # stores both steps and all between: 09:00 to 10:30.
        s.keys(*["Right"] * 4)
        s.wait_for("the caret at 09:00", lambda sc: s.caret_at(sc, 4, background)
                   and not s.caret_at(sc, 0, background))
        s.keys(*["shift+Right"] * 5, "Return")
        s.wait_printed(f"ranges: {clock(4)} - {clock(10)}")
        y = s.block_row()
        s.wait_for("the block of 09:00 to 10:30", lambda sc: sc.pixel(s.column(6), y) != background)

        # Three steps on, one step with Shift, Ctrl+Enter: 11:00 to 11:30 is added.
        s.keys(*["Right"] * 3, "shift+Right", "ctrl+Return")
        s.wait_printed(f"ranges: {clock(4)} - {clock(10)}, {clock(12)} - {clock(14)}")
        both = s.shot()
        s.save(both, "keys-two-ranges")
        block = both.pixel(s.column(6), y)
        expect(both.pixel(s.column(12), y) == block, "the added range shows no block")

        # Back into the first range: Delete removes it, and its block goes.
        s.keys(*["Left"] * 6, "Delete")
        s.wait_printed(f"ranges: {clock(12)} - {clock(14)}")
        s.wait_for("the first block to go", lambda sc: sc.pixel(s.column(6), y) == background)
        s.save(s.shot(), "keys-after-delete")

        code = s.close_window()
        expect(code == 0, f"the program ended with code {code}")
        print("example keys: Tab, arrows, Shift+arrows, Enter, Ctrl+Enter and Delete; "
              "closed with code 0")
    finally:
        s.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True)
    parser.add_argument("--output", required=True)
    args = parser.parse_args()
    return run_in_xvfb(args.output, lambda display: run(display, args.program, args.output))


if __name__ == "__main__":
    sys.exit(main())
