#!/usr/bin/env python3
"""End-to-end test of the example program (examples/).

Starts the real program in its own X server (Xvfb) with --print-ranges, finds the ruler in a
screenshot by its black frame, drags across it with xdotool as a user would (once plainly, once
with Ctrl), and reads what the window's list shows from the lines the program prints. Then closes
the window the way a window manager does and expects exit code 0. Then starts it again with
--edit-ranges, drags a range, drags its right edge, moves it and removes it with the right
button, checking the list and the screen after each. Then starts it with --dark, where the ruler
must show the dark palette's colours (its band ticks halfway between the face and the lines)
and take a drag, and with Qt's -reverse (right to left), where it must show and take a drag.

Needs Xvfb, xdotool and xwd, and libX11 for the close request. Standard library only.
"""

import os
import sys
import time

from harness import Failure, Session, expect, main_in_xvfb

BLACK = (0, 0, 0)
# The example's dark palette (--dark): the face, the lines, the selection.
DARK_FACE = (0x31, 0x36, 0x3B)
DARK_TEXT = (0xEF, 0xF0, 0xF1)
DARK_HIGHLIGHT = (0x3D, 0xAE, 0xE9)
# The band ticks lie halfway between the face and the lines, each channel rounded up.
DARK_TICK = tuple((f + t + 1) // 2 for f, t in zip(DARK_FACE, DARK_TEXT))
# The example's ruler: 12 slots from 8:00.
SLOTS = 12
START_HOUR = 8


def clock(quarter):
    minutes = START_HOUR * 60 + 15 * quarter
    return f"{minutes // 60 % 24:02d}:{minutes % 60:02d}"


class ExampleSession(Session):
    def __init__(self, display, program, output, options=(), log_name="example-output.txt",
                 env=None, line=BLACK):
        super().__init__(display, [program, "--print-ranges", *options], output, env=env,
                         log_name=log_name)
        self.log_path = os.path.join(output, log_name)
        # The colour of the ruler's separator lines: the palette's button text.
        self.line = line

    def find_ruler(self, screen):
        """The ruler's left, top and width on the screen, and the rows of its selection band,
        from its lines: the frame's top edge (row 1, columns 2 to Width - 2) is the first long
        black line of the window; the separator above the selection band (in the line colour)
        and the frame's bottom edge (black) are the last two below it that span the same
        columns."""
        x0, y0 = self.origin
        w, h = self.size
        for y in range(y0, y0 + h):
            run_start, run = None, 0
            for x in range(x0, x0 + w):
                if screen.pixel(x, y) == BLACK:
                    if run == 0:
                        run_start = x
                    run += 1
                    if run >= 200:
                        break
                else:
                    run = 0
            if run >= 200:
                while run_start + run < x0 + w and screen.pixel(run_start + run, y) == BLACK:
                    run += 1
                left, top, width = run_start - 2, y - 1, run + 3
                lines = [r for r in range(top + 2, min(top + 400, y0 + h))
                         if all(screen.pixel(x, r) in (BLACK, self.line)
                                for x in range(left + 3, left + width - 3, 7))]
                expect(len(lines) >= 2, "the ruler's lines were not found")
                return left, top, width, (lines[-2] + 1, lines[-1])
        raise Failure("no ruler frame in the window")

    def printed(self):
        with open(self.log_path, errors="replace") as f:
            return [line.strip() for line in f if line.startswith("ranges:")]

    def wait_printed(self, expected, timeout=10.0):
        deadline = time.monotonic() + timeout
        while True:
            lines = self.printed()
            if lines and lines[-1] == expected:
                return
            if time.monotonic() > deadline:
                raise Failure(f"the list did not show {expected!r}; printed {lines}")
            time.sleep(0.05)


class Ruler:
    """Where the ruler of a session lies on the screen: quarter q's left edge (its tick), the
    middle of quarter q, and the middle row of the selection band."""

    def __init__(self, session, title="Dayrule example"):
        session.find_window(title)
        session.wait_printed("ranges:")
        screen = session.wait_for("the ruler", lambda sc: _has_ruler(session, sc))
        self.left, _top, width, band = session.find_ruler(screen)
        expect((width - 4) % (4 * SLOTS) == 0, f"the ruler's width {width} breaks the width rule")
        self.quarter = (width - 4) // (4 * SLOTS)
        self.y = (band[0] + band[1]) // 2

    def edge(self, q):
        return self.left + 2 + q * self.quarter

    def column(self, q):
        return self.edge(q) + self.quarter // 2

    def path(self, x0, x1, steps=4):
        return [(x0 + (x1 - x0) * i // steps, self.y) for i in range(steps + 1)]


def close_and_report(session, what):
    print(f"example: {what}")
    session.close_window_expecting_success()


def run(display, program, output):
    s = ExampleSession(display, program, output)
    try:
        ruler = Ruler(s)
        column, y = ruler.column, ruler.y

        # Quarters 4 to 9 of a ruler from 8:00: 09:00 to 10:30 once the end widens by a step.
        s.drag(ruler.path(column(4), column(9)))
        s.wait_printed(f"ranges: {clock(4)} - {clock(10)}")
        s.drag([(column(12), y), (column(13), y)], ctrl=True)
        s.wait_printed(f"ranges: {clock(4)} - {clock(10)}, {clock(12)} - {clock(14)}")
        shot = s.shot()
        s.save(shot, "after-drags")
        background = shot.pixel(column(2), y)
        expect(shot.pixel(column(6), y) != background, "the first range shows no block")
        close_and_report(s, "drag and Ctrl-drag listed")
    finally:
        s.close()


def run_editing(display, program, output):
    s = ExampleSession(display, program, output, ["--edit-ranges"],
                       log_name="example-editing-output.txt")
    try:
        r = Ruler(s)
        s.drag(r.path(r.column(4), r.column(9)))
        s.wait_printed(f"ranges: {clock(4)} - {clock(10)}")
        # The right edge's tick, two quarters out.
        s.drag(r.path(r.edge(10), r.edge(12)))
        s.wait_printed(f"ranges: {clock(4)} - {clock(12)}")
        # From inside the block, four quarters to the right: the length stays.
        s.drag(r.path(r.column(6), r.column(10)))
        s.wait_printed(f"ranges: {clock(8)} - {clock(16)}")
        # On the screen: the block from quarter 8 to 15, nothing where it was before.
        def empty(sc, q):
            return sc.pixel(r.column(q), r.y) == sc.pixel(r.column(2), r.y)

        # Quarter 16 starts the example's blocked lunch hour, hatched: not empty, and no block.
        def block(sc, q):
            return sc.pixel(r.column(q), r.y) == sc.pixel(r.column(8), r.y)

        shot = s.wait_for("the moved block", lambda sc: all(not empty(sc, q) for q in (8, 15))
                          and all(empty(sc, q) for q in (4, 7)) and not block(sc, 16))
        s.save(shot, "after-edits")
        s.click(r.column(12), r.y, button=3)
        s.wait_printed("ranges:")
        shot = s.wait_for("the block to go", lambda sc: all(empty(sc, q) for q in (8, 12, 15)))
        s.save(shot, "after-removal")
        close_and_report(s, "edge drag, move and removal listed and shown")
    finally:
        s.close()


def run_dark(display, program, output):
    s = ExampleSession(display, program, output, ["--dark"], log_name="example-dark-output.txt",
                       line=DARK_TEXT)
    try:
        r = Ruler(s)
        shot = s.shot()
        s.save(shot, "dark")
        expect(shot.pixel(r.column(2), r.y) == DARK_FACE,
               f"the band shows {shot.pixel(r.column(2), r.y)}, not the dark face {DARK_FACE}")
        expect(shot.pixel(r.edge(1), r.y) == DARK_TICK,
               f"a band tick shows {shot.pixel(r.edge(1), r.y)}, not {DARK_TICK}")
        s.drag(r.path(r.column(4), r.column(9)))
        s.wait_printed(f"ranges: {clock(4)} - {clock(10)}")
        shot = s.wait_for("the dark block",
                          lambda sc: sc.pixel(r.column(6), r.y) == DARK_HIGHLIGHT)
        s.save(shot, "dark-after-drag")
        close_and_report(s, "dark palette shown, drag listed")
    finally:
        s.close()


def minutes(text):
    hours, mins = text.split(":")
    return int(hours) * 60 + int(mins)


def run_reverse(display, program, output):
    """Right to left the time axis mirrors as QSlider's does: time runs from the right, so the
    screen columns of quarters 4 to 9 of a left-to-right ruler from 8:00 are quarters 38 to 43,
    and the drag stores 17:30 - 19:00; its block shows under it. (Where each label stands in the
    mirrored picture the widget's own tests check.)"""
    s = ExampleSession(display, program, output, ["-reverse"],
                       log_name="example-reverse-output.txt")
    try:
        r = Ruler(s)
        s.drag(r.path(r.column(4), r.column(9)))
        deadline = time.monotonic() + 10
        while not (s.printed() and s.printed()[-1] != "ranges:"):
            expect(time.monotonic() < deadline, "the right-to-left ruler took no drag")
            time.sleep(0.05)
        listed = s.printed()[-1][len("ranges: "):].split(", ")
        expect(listed == [f"{clock(38)} - {clock(44)}"],
               f"the drag stored {listed}, not the mirrored quarters 38 to 43")
        shot = s.wait_for("the block under the drag",
                          lambda sc: all(sc.pixel(r.column(q), r.y) != sc.pixel(r.column(2), r.y)
                                         for q in (4, 9)))
        s.save(shot, "reverse-after-drag")
        close_and_report(s, f"right to left shown, drag stored {listed[0]}")
    finally:
        s.close()


def run_all(display, program, output):
    run(display, program, output)
    run_editing(display, program, output)
    run_dark(display, program, output)
    run_reverse(display, program, output)


def _has_ruler(session, screen):
    try:
        session.find_ruler(screen)
        return True
    except Failure:
        return False


if __name__ == "__main__":
    sys.exit(main_in_xvfb(__doc__, run_all))
