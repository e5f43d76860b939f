#!/usr/bin/env python3
"""End-to-end test of the example program's schedule: kinds, blocked time, the trim rule, undo.

Starts the real program in its own X server (Xvfb) with --print-ranges and --rule trim, drags a
range of the first kind (Work) from 09:00 to 11:00, chooses the kind Meeting in the legend with
its key (Alt+T), and adds 09:30 to 10:00 with a Ctrl-drag: it trims the Work range in two. Then
Ctrl+Z undoes the trim and Ctrl+Shift+Z redoes it, through the window's Edit menu. Every step is
checked in the list the program prints and on the screen: the blocks' colours, and the lunch hour
the example blocks (12:00 to 13:00), hatched and left empty by a drag across it. Then closes the
window the way a window manager does and expects exit code 0.

Needs Xvfb, xdotool and xwd, and libX11 for the close request. Standard library only.
"""

import sys
import time

from example_e2e import ExampleSession, Ruler, clock, close_and_report
from harness import expect, main_in_xvfb

# The example's Meeting colour, #e07020.
MEETING = (0xE0, 0x70, 0x20)


def run(display, program, output):
    s = ExampleSession(display, program, output, ["--rule", "trim"],
                       log_name="example-schedule-output.txt")
    try:
        r = Ruler(s)
        column, y = r.column, r.y
        before = s.shot()
        background = before.pixel(column(2), y)
        # Lunch, quarters 16 to 19: hatched, so some pixels of a quarter differ from the band.
        lunch = [before.pixel(r.edge(17) + dx, y + dy) for dx in range(2, r.quarter - 1)
                 for dy in range(-3, 4)]
        expect(any(p != background for p in lunch) and len(set(lunch)) > 1,
               "the blocked lunch hour shows no hatch")

        # Quarters 4 to 11: 09:00 to 11:00, of the kind Work.
        s.drag(r.path(column(4), column(11)))
        s.wait_printed(f"ranges: {clock(4)} - {clock(12)}")
        work = s.shot().pixel(column(6), y)
        expect(work not in (background, MEETING), f"the Work block shows {work}")

        # Meeting, then 09:30 to 10:00 with Ctrl: the Work range is cut in two around it.
        s.xdo("key", "alt+t")
        # A button's key clicks it as an animated click does, a tenth of a second later: the
        # legend has chosen Meeting once that time has passed and the window answers again.
        time.sleep(0.3)
        s.answer_time("the legend's key")
        trimmed = (f"ranges: {clock(4)} - {clock(6)}, {clock(8)} - {clock(12)}, "
                   f"{clock(6)} - {clock(8)} Meeting")
        s.drag(r.path(column(6), column(7)), ctrl=True)
        s.wait_printed(trimmed)

        def shows_trim(sc):
            return (sc.pixel(column(6), y) == MEETING and sc.pixel(column(7), y) == MEETING
                    and sc.pixel(column(5), y) == work and sc.pixel(column(9), y) == work)

        s.save(s.wait_for("the Meeting block inside the Work range", shows_trim), "trimmed")

        s.xdo("key", "ctrl+z")
        s.wait_printed(f"ranges: {clock(4)} - {clock(12)}")
        s.save(s.wait_for("the Work range whole again",
                          lambda sc: all(sc.pixel(column(q), y) == work for q in (5, 6, 7, 9))),
               "undone")
        s.xdo("key", "ctrl+shift+z")
        s.wait_printed(trimmed)
        s.save(s.wait_for("the trim again", shows_trim), "redone")

        # A drag from 11:30 across lunch stops where it begins.
        s.drag(r.path(column(14), column(22)), ctrl=True)
        s.wait_printed(trimmed + f", {clock(14)} - {clock(16)} Meeting")
        shot = s.shot()
        expect([shot.pixel(column(q), y) for q in (16, 17, 18, 19)] ==
               [before.pixel(column(q), y) for q in (16, 17, 18, 19)],
               "the lunch hour does not look as it did")
        s.save(shot, "lunch-kept-free")
        close_and_report(s, "a trim, its undo and its redo listed and shown; lunch kept free")
    finally:
        s.close()


if __name__ == "__main__":
    sys.exit(main_in_xvfb(__doc__, run))
