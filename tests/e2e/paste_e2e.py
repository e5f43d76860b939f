#!/usr/bin/env python3
"""End-to-end test of large pastes into the demo window's memos.

Starts the real program in its own X server (Xvfb), puts text on the clipboard with xclip and
pastes it with Ctrl+V as a user would: one long line without a break opportunity, 200,000 lines,
and the sequence of pastes from changing clipboard owners that crashes a bare Qt 6.4 text edit.
After each the program must answer again (a ping through its own event loop), "&Set" must take
the memo's rows, and a drag across the ruler must show its block on the screen. Over eight rounds
of that paste sequence the resident size must stay bounded. Then the window is closed and the
program must end with code 0.

Needs Xvfb, xdotool, xwd and xclip, and libX11. Standard library only.
"""

import os
import signal
import sys

from demo_window_e2e import MEMO1, MEMO2, DemoSession, quarter_x
from harness import arguments, expect, run_in_xvfb

TOOLS = ("xclip",)

# Where the layout puts the "&Set" button, in the window's client area.
SET_BUTTON = (742 + 22, 239 + 13)

# The clipboard texts: one long line without a break opportunity, and 200,000 short lines.
LONG_LINE_KIB = 1024
MANY_LINES = 200_000
LIMIT = 10.0  # seconds: the most any step may take before the test gives up
ROUNDS = 8
GROWTH = 1.5  # the resident size after the last round, at most, over that after the first


def long_line(kib):
    return "0123456789" * (kib * 1024 // 10)


def many_lines(text, count=MANY_LINES):
    return (text + "\n") * count


class PasteSession(DemoSession):
    """The demo program, with the steps of a paste."""

    def __init__(self, display, program, output, limit=LIMIT):
        super().__init__(display, program, output, log_name="paste-stderr.txt")
        self.limit = limit
        self.background = None
        self.selected = None

    def start(self):
        self.find_window("Dayrule Demo")
        screen = self.wait_for("the ruler to be painted", self.painted)
        self.background = self.block_colour(screen, 0)
        self.selected = self.ruler_pixel(screen, 10, 8)

    def shows(self, what, quarters):
        """Waits until the ruler shows blocks in exactly these quarters, in the selection
        colour."""
        def check(screen):
            return (self.filled(screen, self.background) == set(quarters)
                    and all(self.block_colour(screen, q) == self.selected for q in quarters))
        return self.wait_for(what, check, timeout=self.limit)

    # ---- the steps ----

    def paste(self, memo, text, replace=True):
        """Makes `text` the clipboard's content and pastes it into `memo` (over all of its text
        when `replace`); returns the seconds until the program answers again."""
        self.set_clipboard(text)
        self.click(*self.client(*memo))
        if replace:
            self.xdo("key", "ctrl+a", "BackSpace")
        self.xdo("key", "ctrl+v")
        return self.answer_time("a paste", self.limit)

    def press_set(self):
        """Clicks "&Set"; returns the seconds until the program answers again. (Its access key
        would click it only after a short animation, on a timer, so the answer could come before
        the click.)"""
        self.click(*self.client(*SET_BUTTON))
        return self.answer_time("Set", self.limit)

    def drag_blocks(self, first, last):
        """Drags across the ruler from quarter `first` to quarter `last` and waits for the block
        on the screen."""
        self.drag_ruler(quarter_x(first) + 8, quarter_x(last) + 8, steps=4)
        self.shows(f"the block dragged over quarters {first}..{last}", range(first, last + 1))


def check_the_probe(s):
    """The answer comes from the program's event loop: a stopped program gives none."""
    os.kill(s.process.pid, signal.SIGSTOP)
    try:
        expect(not s.x().ping(s.window, 0.5), "a stopped program must not answer a ping")
    finally:
        os.kill(s.process.pid, signal.SIGCONT)
    s.answer_time("the program went on")
    print("probe: a stopped program does not answer, a running one does")


def check_long_line(s):
    seconds = s.paste(MEMO1, long_line(LONG_LINE_KIB))
    s.wait_for("the long line in Memo1", s.memo_shows_text, timeout=s.limit)
    s.press_set()
    s.drag_blocks(4, 8)
    print(f"long line: {LONG_LINE_KIB} KiB pasted, answered after {seconds:.2f} s")


def check_many_lines(s):
    # Memo2's times end the ranges that Memo1's start: Set makes 200,000 ranges 09:00-10:00.
    s.paste(MEMO2, many_lines("10:00"))
    seconds = s.paste(MEMO1, many_lines("09:00"))
    set_seconds = s.press_set()
    s.shows("200,000 ranges 09:00-10:00", range(36, 40))
    s.drag_blocks(12, 14)
    print(f"many lines: {MANY_LINES} lines pasted, answered after {seconds:.2f} s, "
          f"Set after {set_seconds:.2f} s")


def paste_round(s):
    """The sequence that crashes a bare Qt 6.4 text edit: a large paste over a large text and a
    small one over that, each from a new clipboard owner."""
    s.paste(MEMO2, many_lines("11:00"))
    s.paste(MEMO2, "10:00")


def check_paste_without_owner(s):
    """Ctrl+V while the clipboard has no owner (its program has ended): a bare Qt 6.4 text edit
    crashes on it; the memo pastes nothing."""
    s.set_clipboard("10:00")
    s.x().clear_selection()
    s.click(*s.client(*MEMO1))
    s.xdo("key", "ctrl+a", "BackSpace", "ctrl+v")
    s.answer_time("a paste from a clipboard without owner", s.limit)
    s.wait_for("Memo1 to be empty", lambda screen: not s.memo_shows_text(screen), timeout=s.limit)
    print("no owner: Ctrl+V pastes nothing and the program goes on")


def check_crash_sequence_and_memory(s, sanitized):
    s.paste(MEMO2, many_lines("11:00"))
    s.paste(MEMO2, "10:00")
    resident = []
    for _ in range(ROUNDS):
        paste_round(s)
        resident.append(s.resident_kib())
    s.drag_blocks(20, 23)
    print("crash sequence: survived; resident KiB per round:", " ".join(map(str, resident)))
    if not sanitized:
        # AddressSanitizer keeps freed memory in quarantine: only a plain build is measured.
        expect(resident[-1] <= GROWTH * resident[0],
               f"the resident size grew from {resident[0]} KiB to {resident[-1]} KiB")


def run(s, sanitized):
    s.start()
    check_the_probe(s)
    check_paste_without_owner(s)
    check_crash_sequence_and_memory(s, sanitized)
    check_long_line(s)
    check_many_lines(s)
    s.close_window_expecting_success()


def main():
    parser = arguments(__doc__.splitlines()[0])
    parser.add_argument("--sanitized", action="store_true",
                        help="the program is built with AddressSanitizer: allow it more time, "
                        "and skip the memory bound")
    args = parser.parse_args()

    def body(display):
        # The sanitizer slows the program's own code down a few times.
        limit = 3 * LIMIT if args.sanitized else LIMIT
        session = PasteSession(display, args.program, args.output, limit)
        try:
            run(session, args.sanitized)
        finally:
            session.close()

    return run_in_xvfb(args.output, body, TOOLS)


if __name__ == "__main__":
    sys.exit(main())
