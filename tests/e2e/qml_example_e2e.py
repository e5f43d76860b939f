#!/usr/bin/env python3
"""End-to-end test of the QML example program (examples/qml).

Starts the real program in its own X server (Xvfb) with --print-ranges, the Dayrule module found
on QML_IMPORT_PATH as a user's installation finds it, finds the ruler in a screenshot by its black
frame, drags across it with the mouse as a user would (once plainly, once with Ctrl), and checks
the blocks on the screen and the list the program prints. Then closes the window the way a window
manager does and expects exit code 0.

With --software the window draws with Qt Quick's software scene graph (the sanitizer run uses it).

Needs Xvfb, xdotool and xwd, and libX11 for the close request. Standard library only.
"""

import sys

from example_e2e import BLACK, ExampleSession, Ruler, clock, close_and_report
from harness import arguments, expect, run_in_xvfb

TITLE = "Dayrule QML example"


def run(display, program, output, import_path, software):
    env = {"QML_IMPORT_PATH": import_path}
    if software:
        env["QT_QUICK_BACKEND"] = "software"
    s = ExampleSession(display, program, output, env=env, log_name="qml-example-output.txt")
    try:
        # A Qt Quick window is black until its first frame, which would read as one long black
        # line: wait for the window's own white first.
        s.find_window(TITLE)
        s.wait_for("the first frame", lambda sc: sc.pixel(*s.client(3, 3)) != BLACK)
        ruler = Ruler(s, TITLE)
        column, y = ruler.column, ruler.y
        before = s.shot()
        background = before.pixel(column(6), y)

        # Quarters 4 to 9 of a ruler from 8:00: 09:00 to 10:30 once the end widens by a step.
        s.drag(ruler.path(column(4), column(9)))
        s.wait_printed(f"ranges: {clock(4)} - {clock(10)}")
        s.drag([(column(12), y), (column(13), y)], ctrl=True)
        s.wait_printed(f"ranges: {clock(4)} - {clock(10)}, {clock(12)} - {clock(14)}")

        def blocks(sc):
            return all(sc.pixel(column(q), y) != background for q in (4, 6, 9, 12, 13)) and \
                all(sc.pixel(column(q), y) == background for q in (2, 10, 11, 15))

        shot = s.wait_for("the two blocks", blocks)
        s.save(shot, "after-drags")
        expect(shot.pixel(column(6), y) == shot.pixel(column(12), y),
               "the two blocks differ in colour")
        close_and_report(s, "drag and Ctrl-drag shown and listed")
    finally:
        s.close()


def main():
    parser = arguments(__doc__)
    parser.add_argument("--import-path", required=True,
                        help="the folder that holds Dayrule/qmldir")
    parser.add_argument("--software", action="store_true",
                        help="draw with Qt Quick's software scene graph instead of OpenGL")
    args = parser.parse_args()
    return run_in_xvfb(args.output, lambda display: run(display, args.program, args.output,
                                                        args.import_path, args.software))


if __name__ == "__main__":
    sys.exit(main())
