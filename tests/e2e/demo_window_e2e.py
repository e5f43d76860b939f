#!/usr/bin/env python3
"""End-to-end test of the demo window.

Starts the real program in its own X server (Xvfb), drives it with xdotool as a user would
(typing times into both memos, the second shorter than the first, pressing "&Set", dragging across
the ruler with and without Ctrl, clicking the arrows and the style items, typing a line that the
memo wraps), and checks the ruler's pixels in screenshots of the screen against the colours of
the desktop palette the program takes its system colours from. Then closes the window the way a
window manager does and expects exit code 0. Also checks that without any display the program says
so in one line and fails.

Needs Xvfb, xdotool and xwd, and libX11 for the close request. Standard library only.
"""

import os
import shutil
import sys
import time

from harness import Session, arguments, check_without_display, expect, run_in_xvfb

# Where the layout puts things, in the window's client area.
WINDOW = (32, 250, 836, 300)
RULER = (26, 7)
RULER_SIZE = (772, 58)
MEMO1 = (143 + 144, 83 + 40)
MEMO2 = (447 + 144, 83 + 40)
MEMO_INSIDE = (150, 90, 412, 240)  # left, top, right, bottom of Memo1's text area
LEFT_ARROW = (11 + 8, 7 + 29)
RIGHT_ARROW = (799 + 8, 7 + 29)
# The radio buttons share the group's height evenly, below its caption; these points lie on the
# items' texts.
RADIO_ITEMS = [(60, 123), (60, 154), (60, 185), (60, 216)]

# The ruler's grid at 772 x 58 with 12 slots: 64 pixels per hour, 16 per quarter; the block of a
# range fills rows 41..54 of the selection band. The tick band spans rows 19..38: hour labels at
# its top, the quarter ticks in its lowest rows.
QUARTERS = 48
BLOCK_ROWS = range(41, 55)
TICK_ROWS = range(19, 39)
QUARTER_TICK_ROWS = range(33, 39)


# ---- the colours the ruler must show -----------------------------------------------------------
#
# Under Xvfb with no desktop settings, Qt 6 takes its palette from the Fusion palette: window and
# button #efefef, text and button text black, highlight #308cc6, Light = button.lighter(150) and
# Dark = button.darker(150), both worked out on the HSV value of a grey in 16 bits. The program
# loads that palette into its system colours: clBtnFace from Button, clBtnShadow from Dark,
# clBtnHighlight from Light, clBtnText from ButtonText, clHighlight and clActiveCaption from
# Highlight. The layout sets LineSelectColor clGray and the caption font clYellow.


def qt_grey(level, factor):
    """QColor(level, level, level).lighter(factor) as Qt works it out: the HSV value in 16 bits
    scaled by factor / 100 (at most 65535), then back to 8 bits with rounding. A factor below 100
    would be darker(10000 / factor)."""
    value = min(level * 257 * factor // 100, 65535)
    eight = (value + 128 - ((value + 128) >> 8)) >> 8
    return (eight, eight, eight)


def qt_darker_grey(level, factor):
    """QColor(level, level, level).darker(factor): the 16-bit value times 100 / factor."""
    value = level * 257 * 100 // factor
    eight = (value + 128 - ((value + 128) >> 8)) >> 8
    return (eight, eight, eight)


BUTTON = (0xEF, 0xEF, 0xEF)
BUTTON_TEXT = (0, 0, 0)
DARK = qt_darker_grey(0xEF, 150)
LIGHT = qt_grey(0xEF, 150)
HIGHLIGHT = (0x30, 0x8C, 0xC6)
GRAY = (0x80, 0x80, 0x80)
YELLOW = (0xFF, 0xFF, 0x00)

# Where on the ruler each role shows at start-up (ruler columns and rows; column 0 lies under the
# "<" button).
ROLE_PIXELS = [
    ("the ruler's colour in the tick band", (10, 30), BUTTON),
    ("the ruler's colour in the selection band", (10, 45), BUTTON),
    ("the date box", (10, 8), HIGHLIGHT),
    ("the top bevel line", (5, 0), DARK),
    ("the left bevel line", (1, 30), DARK),
    ("the right bevel line", (771, 30), LIGHT),
    ("the bottom bevel line", (100, 57), LIGHT),
    ("the frame", (2, 10), (0, 0, 0)),
    ("an hour tick", (66, 25), BUTTON_TEXT),
    ("a quarter tick", (18, 36), BUTTON_TEXT),
    ("a tick of the selection band", (18, 45), GRAY),
    ("the selection band's top line", (10, 39), BUTTON_TEXT),
]


# The typed ranges: 09:00-09:30, 10:00-11:00, and 11:30 to the ruler's end (12:00).
TYPED = [36, 37, 40, 41, 42, 43, 46, 47]
# Words of 18 letters: about 150 pixels each in the memos' Arial -15 bold, where a row is about
# 260 pixels (288 less the frame, the scroll bar and the text's margins).
WORDS = ["abcdefghijklmnopqr", "stuvwxyzabcdefghij", "klmnopqrstuvwxyzab"]


def quarter_x(q):
    return 2 + 64 * q // 4


class DemoSession(Session):
    """The demo program, with the places of its layout."""

    def __init__(self, display, program, output, log_name="demo-stderr.txt"):
        super().__init__(display, [program], output, log_name=log_name)

    def ruler(self, x, y):
        return self.client(RULER[0] + x, RULER[1] + y)

    def ruler_pixel(self, screen, x, y):
        return screen.pixel(*self.ruler(x, y))

    def drag_ruler(self, x0, x1, y=48, ctrl=False, steps=6):
        """Drags across the ruler in its selection band from x0 to x1 (ruler columns)."""
        self.drag([self.ruler(x0 + (x1 - x0) * i // steps, y) for i in range(steps + 1)], ctrl)

    def type_lines(self, at, lines):
        self.click(*self.client(*at))
        for i, line in enumerate(lines):
            if i:
                self.xdo("key", "Return")
            self.xdo("type", "--delay", 15, line)

    def replace_lines(self, at, lines):
        """Selects all of the memo's text and types the lines over it."""
        self.click(*self.client(*at))
        self.xdo("key", "ctrl+a")
        self.xdo("key", "Delete")
        self.type_lines(at, lines)

    # ---- what the window shows ----

    def painted(self, screen):
        """Whether the ruler is painted: its date box has a colour of its own, and quarter 0
        shows one colour down its block rows."""
        box = self.ruler_pixel(screen, 10, 8)
        return box != self.ruler_pixel(screen, 10, 30) and self.block_colour(screen, 0) is not None

    def memo_shows_text(self, screen):
        left, top, right, bottom = MEMO_INSIDE
        colours = {screen.pixel(*self.client(x, y))
                   for x in range(left, right, 3) for y in range(top, bottom, 3)}
        return len(colours) > 1

    def block_colour(self, screen, q):
        """The colour down the middle of quarter q in the block rows, if it is one colour."""
        x = quarter_x(q) + 8
        colours = {self.ruler_pixel(screen, x, y) for y in BLOCK_ROWS}
        return colours.pop() if len(colours) == 1 else None

    def filled(self, screen, background):
        return {q for q in range(QUARTERS) if self.block_colour(screen, q) not in (None, background)}

    def tick_band(self, screen, columns, rows=TICK_ROWS):
        return [[self.ruler_pixel(screen, x, y) for y in rows] for x in columns]


# ---- the test ----------------------------------------------------------------------------------


def run(session, screenshot):
    s = session
    place = s.find_window("Dayrule Demo")
    expect(place == WINDOW, f"the window is at {place}, the layout says {WINDOW}")

    # Start-up: the ruler is painted (its date box has a colour of its own) and shows no range.
    start = s.wait_for("the ruler to be painted", s.painted)
    s.save(start, "startup")
    for what, (x, y), colour in ROLE_PIXELS:
        got = s.ruler_pixel(start, x, y)
        expect(got == colour, f"{what} at ({x},{y}) is {got}, the palette gives {colour}")
    caption = {s.ruler_pixel(start, x, y) for x in range(360, 412) for y in range(4, 17)}
    expect(YELLOW in caption, "the date caption is drawn in yellow")
    background, selected = BUTTON, HIGHLIGHT
    expect(s.filled(start, background) == set(), "the ruler shows no range at start-up")
    expect(not s.memo_shows_text(start), "Memo1 is empty at start-up")
    quarter_ticks = [quarter_x(4 * k + 1) for k in range(12)] + [quarter_x(4 * k + 3) for k in range(12)]
    labels = [x for x in range(RULER_SIZE[0] - 2)
              if all(abs(x - quarter_x(q)) > 1 for q in range(QUARTERS + 1))]
    def ticks_of(screen):
        return s.tick_band(screen, quarter_ticks, QUARTER_TICK_ROWS)

    start_ticks = ticks_of(start)
    start_labels = s.tick_band(start, labels)

    def shows(what, quarters, extra=lambda screen: True):
        def check(screen):
            return s.filled(screen, background) == set(quarters) and extra(screen)
        screen = s.wait_for(what, check)
        for q in quarters:
            expect(s.block_colour(screen, q) == selected,
                   f"{what}: quarter {q} is not in the selection colour")
        return screen

    # Times typed into both memos become ranges when "&Set" is pressed (Alt+S). The second memo
    # is a line short: the last range ends at an empty text, quarter 0, before its start, so it
    # runs to the ruler's end.
    s.type_lines(MEMO1, ["09:00", "10:00", "11:30"])
    s.type_lines(MEMO2, ["09:30", "11:00"])
    s.xdo("key", "alt+s")
    shows("the typed ranges", TYPED)
    print("set: 09:00-09:30, 10:00-11:00 and 11:30 to the end shown")

    # A drag replaces the ranges; with Ctrl it adds one; the left button keeps the mouse while it
    # leaves the ruler. A range runs from the quarter where the drag began to the quarter where it
    # ended, both included.
    first, second, third = range(4, 9), range(12, 17), range(44, 48)
    s.drag_ruler(quarter_x(4) + 8, quarter_x(8) + 8)
    shows("a dragged range", [*first])
    s.drag_ruler(quarter_x(12) + 8, quarter_x(16) + 8, ctrl=True)
    shows("a range added with Ctrl", [*first, *second])
    s.drag_ruler(quarter_x(44) + 8, RULER_SIZE[0] + 40, ctrl=True)
    shows("a range dragged past the end", [*first, *second, *third])
    print("drag: replace, add with Ctrl, and past the ruler's end")

    # The arrows move the start hour; the stored ranges keep their times and move with it (the
    # last one ends a quarter past noon, beyond the ruler until now).
    s.click(*s.client(*RIGHT_ARROW))
    shows("start hour 1", [*range(0, 5), *range(8, 13), *range(40, 45)])
    s.click(*s.client(*LEFT_ARROW))
    shows("start hour 0 again", [*first, *second, *third])
    s.click(*s.client(*LEFT_ARROW))
    time.sleep(0.2)
    shows("start hour 0 kept", [*first, *second, *third])
    print("arrows: > then < twice")

    # The style items: AM/PM labels, then half-hour ticks with the labels kept, then 24-hour
    # labels with the ticks kept, then quarter ticks: back to the start-up look.
    def band_is(ticks_like, labels_like):
        def check(screen):
            t = ticks_of(screen)
            lab = s.tick_band(screen, labels)
            return (t == start_ticks) == ticks_like and (lab == start_labels) == labels_like
        return check

    s.click(*s.client(*RADIO_ITEMS[2]))
    ampm = s.wait_for("AM/PM labels", band_is(True, False))
    ampm_labels = s.tick_band(ampm, labels)
    s.click(*s.client(*RADIO_ITEMS[0]))
    half = s.wait_for("half-hour ticks", lambda screen: band_is(False, False)(screen)
                      and s.tick_band(screen, labels) == ampm_labels)
    half_ticks = ticks_of(half)
    s.click(*s.client(*RADIO_ITEMS[3]))
    s.wait_for("24-hour labels", lambda screen: band_is(False, True)(screen)
               and ticks_of(screen) == half_ticks)
    s.click(*s.client(*RADIO_ITEMS[1]))
    final = s.wait_for("quarter-hour ticks", band_is(True, True))
    expect(s.filled(final, background) == {*first, *second, *third},
           "the style items keep the ranges")
    print("style: AMPM, Half Hour, Military, Quarter Hour")

    if screenshot:
        # The window as the README shows it: typed ranges set again.
        s.click(*s.client(*MEMO1))
        s.xdo("key", "alt+s")
        picture = shows("the typed ranges again", TYPED)
        s.save(picture, "window")
        shutil.copyfile(os.path.join(s.output, "window.png"), screenshot)
        print("screenshot:", screenshot)
    else:
        s.save(final, "window")

    # A line too long for Memo1 counts once for every row the memo shows it in. Three words, each
    # over half the row and well under all of it, take three rows. No row reads as a time, so
    # each range starts at quarter 0 and ends at Memo2's line of its row: 01:00, 02:00, 03:00;
    # the fourth and fifth lines of Memo2 have no row and are left out.
    s.replace_lines(MEMO1, [" ".join(WORDS)])
    s.replace_lines(MEMO2, ["01:00", "02:00", "03:00", "04:00", "05:00"])
    s.xdo("key", "alt+s")
    s.save(shows("one range per row of the wrapped line", range(0, 12)), "wrapped")
    print("set: a line wrapped in three rows gives three ranges")

    # Closing the window ends the program with code 0.
    s.close_window_expecting_success()


def main():
    parser = arguments(__doc__.splitlines()[0])
    parser.add_argument("--screenshot", help="also save the finished window here (PNG)")
    args = parser.parse_args()

    def body(display):
        check_without_display([args.program])
        session = DemoSession(display, args.program, args.output)
        try:
            run(session, args.screenshot)
        finally:
            session.close()

    return run_in_xvfb(args.output, body)


if __name__ == "__main__":
    sys.exit(main())
