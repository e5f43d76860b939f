#!/usr/bin/env python3
"""Takes the README's picture of the week editor, docs/week.png: the example "Weekly schedule"
(examples/week/) in its own X server (Xvfb), open on a thermostat's week, the window as it shows.

    week_screenshot.py --program build/examples/week/dayrule-week-example --output docs

Not a test: run it again when the week's look changes. Standard library only.
"""

import json
import os
import sys

from harness import Session, main_in_xvfb
from week_example_e2e import TITLE, _has_week

WORKDAY = [
    {"start": "00:00", "end": "06:00", "kind": "Eco"},
    {"start": "06:00", "end": "08:30", "kind": "Comfort"},
    {"start": "17:00", "end": "22:00", "kind": "Comfort"},
    {"start": "22:00", "end": "00:00", "kind": "Eco"},
]
WEEKEND = [
    {"start": "00:00", "end": "08:00", "kind": "Eco"},
    {"start": "08:00", "end": "12:00", "kind": "Comfort"},
    {"start": "12:00", "end": "14:00", "kind": "Standard"},
    {"start": "14:00", "end": "23:00", "kind": "Comfort"},
]
SCHEDULE = {
    "format": "dayrule-schedule",
    "version": 1,
    "kinds": [{"name": "Standard"}, {"name": "Comfort", "color": "#e07020"},
              {"name": "Eco", "color": "#3a9a48"}],
    "days": {day: WORKDAY for day in ("monday", "tuesday", "wednesday", "thursday", "friday")}
    | {"saturday": WEEKEND, "sunday": WEEKEND},
}


def run(display, program, output):
    path = os.path.join(output, "thermostat.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(SCHEDULE, f, indent=2)
    s = Session(display, [program, "--open", path], output, log_name="week-screenshot.txt")
    try:
        s.find_window(TITLE)
        screen = s.wait_for("the week", lambda sc: _has_week(s, sc))
        x, y = s.origin
        w, h = s.size
        screen.write_png(os.path.join(output, "week.png"), (x, y, w, h))
        s.close_window_expecting_success()
    finally:
        s.close()
        os.remove(path)
        os.remove(os.path.join(output, "week-screenshot.txt"))
        os.remove(os.path.join(output, "xvfb-stderr.txt"))


if __name__ == "__main__":
    sys.exit(main_in_xvfb(__doc__, run))
