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

import sys
import time

from example_e2e import ExampleSession, Ruler, clock, close_and_report
from harness import Failure, main_in_xvfb


class KeySession(ExampleSession):
    def __init__(self, display, program, output):
        super().__init__(display, program, output, log_name="example-keys-output.txt")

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
        r = Ruler(s)
        band = s.find_ruler(s.shot())[3]
        # The caret is a bar along the bottom of its step, above the focus rectangle's bottom
        # row; it inverts what is under it.
        caret_row = band[1] - 4
        s.xdo("windowfocus", "--sync", s.window)
        background = s.shot().pixel(r.column(20), caret_row)
        inverted = tuple(255 - c for c in background)

        def caret_at(screen, q):
            return screen.pixel(r.column(q), caret_row) == inverted

        # Tab goes round the window's widgets until it reaches the ruler again. Each Tab gets
        # time to arrive before the next, so none goes past the ruler unseen.
        for tabs in range(1, 25):
            s.keys("Tab")
            if s.shows(lambda sc: caret_at(sc, 0), 1.0):
                break
        else:
            raise Failure("Tab never gave the ruler the focus; screenshot in " +
                          s.save(s.shot(), "failed-no-caret"))
        print(f"example keys: the ruler took the focus after {tabs} Tab(s)")

        # From 08:00, four steps right: 09:00. Shift+Right five times reaches 10:15, and Enter
        # stores both steps and all between: 09:00 to 10:30.
        s.keys(*["Right"] * 4)
        s.wait_for("the caret at 09:00", lambda sc: caret_at(sc, 4) and not caret_at(sc, 0))
        s.keys(*["shift+Right"] * 5, "Return")
        s.wait_printed(f"ranges: {clock(4)} - {clock(10)}")
        s.wait_for("the block of 09:00 to 10:30",
                   lambda sc: sc.pixel(r.column(6), r.y) != background)

        # Three steps on, one step with Shift, Ctrl+Enter: 11:00 to 11:30 is added.
        s.keys(*["Right"] * 3, "shift+Right", "ctrl+Return")
        s.wait_printed(f"ranges: {clock(4)} - {clock(10)}, {clock(12)} - {clock(14)}")
        both = s.wait_for("the added block", lambda sc: sc.pixel(r.column(12), r.y) ==
                          sc.pixel(r.column(6), r.y))
        s.save(both, "keys-two-ranges")

        # Back into the first range: Delete removes it, and its block goes.
        s.keys(*["Left"] * 6, "Delete")
        s.wait_printed(f"ranges: {clock(12)} - {clock(14)}")
        s.wait_for("the first block to go", lambda sc: sc.pixel(r.column(6), r.y) == background)
        s.save(s.shot(), "keys-after-delete")
        close_and_report(s, "Tab, arrows, Shift+arrows, Enter, Ctrl+Enter and Delete")
    finally:
        s.close()


if __name__ == "__main__":
    sys.exit(main_in_xvfb(__doc__, run))
