#!/usr/bin/env python3
"""End-to-end test of the example "Weekly schedule" (examples/week/).

Writes an empty week with the program's --save, starts the program on it (--open) in its own X
server (Xvfb), finds the week's rows in a screenshot by their separator lines, chooses the kind
Comfort in the legend (Alt+2) and drags across five days, Monday to Friday, from 09:00 to 17:00,
as a user would: five blocks in Comfort's colour. Asking the window to close
then brings up the prompt about the unsaved changes; Escape keeps the window. Ctrl+S saves the
week as iCalendar to the file it was opened from, and the window closes with exit code 0. The
file holds the five ranges; --print reads them back; and the program started on the file again
shows the same blocks as after the drag.

Needs Xvfb, xdotool and xwd, and libX11 for the close request. Standard library only.
"""

import os
import subprocess
import sys
import time

from harness import Failure, Session, expect, main_in_xvfb, request_close

BLACK = (0, 0, 0)
SLOTS = 24
TITLE = ".*Weekly schedule.*"
FIVE_DAYS = [f"{day} 09:00-17:00 Comfort" for day in ("Mon", "Tue", "Wed", "Thu", "Fri")]
COMFORT = (0xE0, 0x70, 0x20)


def run_plain(program, *args):
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "QT_QPA_PLATFORM": "offscreen",
           "LC_ALL": "C.UTF-8", "HOME": os.environ.get("HOME", "/tmp")}
    for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
        if name in os.environ:
            env[name] = os.environ[name]
    return subprocess.run([program, *args], env=env, capture_output=True, text=True, timeout=60)


class Week:
    """Where the week's rows lie on the screen, from its lines: each day's band starts with a
    separator in the line colour (black) across the ruler, and the last band ends at the frame's
    black edge, a column further right. Quarter q of a ruler of 24 slots starts at column 2 + q x quarter."""

    def __init__(self, session, screen):
        x0, y0 = session.origin
        w, h = session.size
        found = []
        for y in range(y0, y0 + h):
            start, run, best = None, 0, (0, 0)
            for x in range(x0, x0 + w):
                if screen.pixel(x, y) == BLACK:
                    if run == 0:
                        start = x
                    run += 1
                    if run > best[1]:
                        best = (start, run)
                else:
                    run = 0
            if best[1] >= 300:
                found.append((y, best[0], best[1]))
        expect(len(found) >= 8, f"the week's lines were not found: {found}")
        # Seven separators of one ruler's width (from its column 1), then the frame's edge, which
        # starts a column further on.
        left, length = found[0][1], found[0][2]
        lines = [y for y, x, n in found if (x, n) == (left, length)]
        expect(len(lines) == 7, f"expected 7 separators of the rows, found {lines}")
        expect(found[-1][0] > lines[-1], f"the frame's edge was not found below the rows: {found}")
        lines.append(found[-1][0])
        self.left = left - 1
        self.width = length + 3
        expect((self.width - 4) % (4 * SLOTS) == 0, f"the width {self.width} breaks the width rule")
        self.quarter = (self.width - 4) // (4 * SLOTS)
        # Each day's band, between its separator and the next one.
        self.rows = [(lines[i] + 1, lines[i + 1]) for i in range(7)]

    def y(self, day):
        top, bottom = self.rows[day]
        return (top + bottom) // 2

    def column(self, q):
        return self.left + 2 + q * self.quarter + self.quarter // 2

    def blocks(self, screen):
        """Which quarters of each day show something other than the band's face, quarters 1 to
        94 (the focus's dotted edge may stand in the first and the last)."""
        face = screen.pixel(self.column(80), self.y(6))
        return [[screen.pixel(self.column(q), self.y(d)) != face for q in range(1, 95)]
                for d in range(7)]


def start(display, program, output, path, log):
    s = Session(display, [program, "--open", path], output, log_name=log)
    s.find_window(TITLE)
    screen = s.wait_for("the week", lambda sc: _has_week(s, sc))
    return s, Week(s, screen)


def run(display, program, output):
    path = os.path.join(output, "week.ics")
    if os.path.exists(path):
        os.remove(path)
    made = run_plain(program, "--save", path)
    expect(made.returncode == 0 and os.path.exists(path), f"--save failed: {made.stderr}")

    s, week = start(display, program, output, path, "week-output.txt")
    try:
        # The legend's second kind, Comfort, from the keyboard.
        s.xdo("windowfocus", "--sync", s.window)
        s.xdo("key", "alt+2")
        # A button's key clicks it as an animated click does, a tenth of a second later.
        time.sleep(0.3)
        s.answer_time("Alt+2")
        # Monday to Friday, quarters 36 to 67: 09:00 to 17:00 once the end widens by a step.
        points = [(week.column(36), week.y(0))]
        points += [(week.column(36 + 8 * i), week.y(i)) for i in range(1, 4)]
        points += [(week.column(67), week.y(4))]
        s.drag(points)
        shot = s.wait_for("the five blocks",
                          lambda sc: all(week.blocks(sc)[d][40] for d in range(5)))
        s.save(shot, "after-drag")
        after = week.blocks(shot)
        expect(all(after[d][35:66] == [True] * 31 for d in range(5)), "Monday to Friday show "
               "no block from 09:00 to 17:00")
        expect(not any(after[5]) and not any(after[6]), "the weekend shows a block")
        expect(shot.pixel(week.column(40), week.y(2)) == COMFORT,
               f"Wednesday's block is {shot.pixel(week.column(40), week.y(2))}, not Comfort's colour")

        # Unsaved: the window asks before it goes, and stays when told to.
        request_close(display, s.window)
        deadline = time.monotonic() + 10
        while not (prompt := s.xdo("search", "--onlyvisible", "--name",
                                   "^Weekly schedule$").split()):
            expect(time.monotonic() < deadline, "no prompt about the unsaved changes")
            expect(s.process.poll() is None, "the window closed with unsaved changes")
            time.sleep(0.05)
        # No window manager gives the prompt the keyboard: it is given it here, as a click would.
        s.xdo("windowfocus", "--sync", prompt[0])
        s.xdo("key", "Escape")
        s.answer_time("the prompt's Escape")
        expect(not s.xdo("search", "--onlyvisible", "--name", "^Weekly schedule$").split(),
               "the prompt stayed after Escape")
        expect(s.process.poll() is None, "the window closed though the prompt was cancelled")

        s.xdo("windowfocus", "--sync", s.window)
        s.xdo("key", "ctrl+s")
        s.answer_time("Ctrl+S")
        s.close_window_expecting_success()
    finally:
        s.close()

    with open(path, encoding="utf-8") as f:
        ics = f.read()
    expect(ics.count("BEGIN:AVAILABLE") == 5, "the saved file does not hold five ranges")
    expect("BEGIN:VAVAILABILITY" in ics, "the saved file is not a VAVAILABILITY")
    printed = run_plain(program, "--open", path, "--print")
    expect(printed.returncode == 0 and printed.stdout.splitlines() == FIVE_DAYS,
           f"--print gave {printed.stdout!r} {printed.stderr!r}")
    print("saved and printed:", ", ".join(FIVE_DAYS))

    s, week2 = start(display, program, output, path, "week-reopened-output.txt")
    try:
        shot = s.wait_for("the reopened blocks", lambda sc: week2.blocks(sc)[0][40])
        s.save(shot, "reopened")
        expect(week2.blocks(shot) == after, "the reopened week does not show what was dragged")
        s.close_window_expecting_success()
    finally:
        s.close()

    bad = os.path.join(output, "not-a-week.json")
    with open(bad, "w") as f:
        f.write("{\"format\": \"dayrule-schedule\", \"version\": 1, \"days\": {\"funday\": []}}\n")
    refused = run_plain(program, "--open", bad, "--print")
    expect(refused.returncode == 1 and "funday" in refused.stderr and not refused.stdout,
           f"a file it cannot read: code {refused.returncode}, said {refused.stderr!r}")
    print("refused:", refused.stderr.strip().splitlines()[-1])


def _has_week(session, screen):
    try:
        Week(session, screen)
        return True
    except Failure:
        return False


if __name__ == "__main__":
    sys.exit(main_in_xvfb(__doc__, run))
