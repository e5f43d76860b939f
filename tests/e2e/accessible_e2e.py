#!/usr/bin/env python3
"""End-to-end test of the ruler as a screen reader reads it, through the desktop's
accessibility bus (AT-SPI).

Run it inside a D-Bus session of its own (dbus-run-session), which starts the accessibility bus
when the program asks for it. Starts the example program (examples/) in its own X server (Xvfb)
with accessibility on, drags two ranges across the ruler as a user would, then reads the
program's accessible tree as a screen reader does: finds the ruler by its name, reads its role,
description and value, one item per range with its name and its place on the screen, and which
item has the focus. Then closes the window the way a window manager does and expects exit
code 0.

Needs Xvfb, xdotool and xwd, libX11 for the close request, and Python's GObject bindings with
the AT-SPI library (python3-gi, gir1.2-atspi-2.0).
"""

import os
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from example_e2e import ExampleSession, Ruler, clock, close_and_report  # noqa: E402
from harness import Failure, expect, main_in_xvfb  # noqa: E402

APP_NAME = "dayrule-example"
# A screen reader waits this long for an answer from the program before giving up.
CALL_TIMEOUT_MS = 5000


class AccessibleSession(ExampleSession):
    """The example with accessibility on, on this session's D-Bus."""

    def __init__(self, display, program, output):
        bus = os.environ.get("DBUS_SESSION_BUS_ADDRESS")
        if not bus:
            raise Failure("no D-Bus session: run this test under dbus-run-session")
        super().__init__(display, program, output, log_name="example-accessible-output.txt",
                         env={"DBUS_SESSION_BUS_ADDRESS": bus,
                              # Qt serves the bus without asking whether a screen reader runs.
                              "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})


def poll(what, read, timeout=20.0):
    """Calls read() until it returns something other than None; AT-SPI errors count as not yet.
    Fails with what was awaited and the last error."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            value = read()
            if value is not None:
                return value
        except GLib.Error as e:
            last = e
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}" + (f" (last error: {last})" if last
                                                             else ""))
        time.sleep(0.1)


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == APP_NAME:
            return app
    return None


def find(node, match, depth=0):
    """The first accessible below node that match() accepts, depth first."""
    if match(node):
        return node
    if depth >= 12:
        return None
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            found = find(child, match, depth + 1)
            if found is not None:
                return found
    return None


def is_ruler(node):
    return node.get_role() == Atspi.Role.LIST and node.get_name() == "Time ruler"


def items(ruler, count):
    """The ruler's items once it has count of them (fresh from the program, not the cache)."""
    ruler.clear_cache()
    if ruler.get_child_count() != count:
        return None
    return [ruler.get_child_at_index(i) for i in range(count)]


def run(display, program, output):
    Atspi.set_timeout(CALL_TIMEOUT_MS, 4 * CALL_TIMEOUT_MS)
    s = AccessibleSession(display, program, output)
    try:
        r = Ruler(s)
        band = s.find_ruler(s.shot())[3]
        # The window takes the keyboard, so the press gives the ruler the focus. Two ranges of
        # a ruler from 8:00: 09:00 to 10:30, and with Ctrl 11:00 to 11:30.
        s.xdo("windowfocus", "--sync", s.window)
        s.drag(r.path(r.column(4), r.column(9)))
        s.drag([(r.column(12), r.y), (r.column(13), r.y)], ctrl=True)
        s.wait_printed(f"ranges: {clock(4)} - {clock(10)}, {clock(12)} - {clock(14)}")

        app = poll(f"the application '{APP_NAME}' on the accessibility bus", application)
        ruler = poll("an accessible list named 'Time ruler'", lambda: find(app, is_ruler))
        description = ruler.get_description()
        expect(description == "08:00 to 20:00, quarter hours",
               f"the ruler's description reads {description!r}")
        expect("Text" in ruler.get_interfaces(), "the ruler offers no text for its value")
        # The example names its kinds; the ranges drawn are of the first, "Work".
        names = ["09:00 to 10:30, Work", "11:00 to 11:30, Work"]
        value = poll("the ruler's value", lambda: Atspi.Text.get_text(ruler, 0, -1) or None)
        expect(value == ", ".join(names), f"the ruler's value reads {value!r}")

        children = poll("one item per range", lambda: items(ruler, len(names)))
        for i, child in enumerate(children):
            expect(child.get_role() == Atspi.Role.LIST_ITEM,
                   f"item {i} is a {child.get_role_name()}, not a list item")
            expect(child.get_name() == names[i], f"item {i} is named {child.get_name()!r}")
        # Where the blocks are on the screen: rows band+1 to the band's last row but one, and
        # the columns of their quarters (4 to 10 and 12 to 14).
        for child, (first, end) in zip(children, [(4, 10), (12, 14)]):
            box = child.get_extents(Atspi.CoordType.SCREEN)
            want = (r.edge(first), band[0] + 1, r.edge(end) - r.edge(first),
                    band[1] - band[0] - 2)
            got = (box.x, box.y, box.width, box.height)
            expect(got == want, f"{child.get_name()!r} lies at {got} on the screen, not {want}")
        # The release left the caret in the second range, which has the focus.
        focused = [c.get_state_set().contains(Atspi.StateType.FOCUSED) for c in children]
        expect(focused == [False, True], f"focused items: {focused}")

        close_and_report(s, f"'{ruler.get_name()}' ({ruler.get_role_name()}) reads {value!r}, "
                            f"items {[c.get_name() for c in children]}")
    finally:
        s.close()


if __name__ == "__main__":
    sys.exit(main_in_xvfb(__doc__, run))
