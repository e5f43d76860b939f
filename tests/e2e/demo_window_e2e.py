#!/usr/bin/env python3
"""End-to-end test of the demo window.

Starts the real program in its own X server (Xvfb), drives it with xdotool as a user would
(typing times into both memos, pressing "&Set", dragging across the ruler with and without Ctrl,
clicking the arrows and the style items), and checks the ruler's pixels in screenshots of the
screen. Then closes the window the way a window manager does and expects exit code 0. Also
checks that without any display the program says so in one line and fails.

Needs Xvfb, xdotool and xwd, and libX11 for the close request. Standard library only.
"""

import argparse
import ctypes
import ctypes.util
import os
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

# Where the layout puts things, in the window's client area.
WINDOW = (32, 250, 836, 300)
RULER = (26, 7)
RULER_SIZE = (772, 58)
MEMO1 = (143 + 144, 83 + 40)
MEMO2 = (447 + 144, 83 + 40)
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


def quarter_x(q):
    return 2 + 64 * q // 4


class Failure(Exception):
    pass


# ---- screenshots -----------------------------------------------------------------------------


class Screen:
    """A screenshot of the root window, read from xwd's output."""

    def __init__(self, data):
        fields = struct.unpack(">25I", data[:100])
        (header_size, _version, pixmap_format, _depth, self.width, self.height, _xoffset,
         byte_order, _unit, _bit_order, _pad, bits_per_pixel, self.stride, _visual, red_mask,
         green_mask, blue_mask, _bits_per_rgb, _entries, ncolors) = fields[:20]
        if pixmap_format != 2 or bits_per_pixel not in (24, 32):
            raise Failure(f"unexpected screenshot format {pixmap_format}/{bits_per_pixel} bpp")
        self.bytes = bits_per_pixel // 8
        self.order = "little" if byte_order == 0 else "big"
        self.masks = (red_mask, green_mask, blue_mask)
        self.shifts = tuple((m & -m).bit_length() - 1 for m in self.masks)
        self.data = memoryview(data)[header_size + 12 * ncolors:]

    def pixel(self, x, y):
        o = y * self.stride + x * self.bytes
        v = int.from_bytes(self.data[o:o + self.bytes], self.order)
        return tuple((v & m) >> s for m, s in zip(self.masks, self.shifts))

    def write_png(self, path, box):
        x0, y0, w, h = box
        rows = []
        for y in range(y0, y0 + h):
            row = bytearray(b"\0")
            for x in range(x0, x0 + w):
                row.extend(self.pixel(x, y))
            rows.append(bytes(row))

        def chunk(kind, payload):
            body = kind + payload
            return struct.pack(">I", len(payload)) + body + struct.pack(">I", zlib.crc32(body))

        png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
               + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))
        with open(path, "wb") as f:
            f.write(png)


class Session:
    def __init__(self, display, program, output):
        self.display = display
        self.output = output
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": os.environ.get("HOME", tempfile.gettempdir()),
            "DISPLAY": display,
            # A month-first short date, so the layout's date shows as written.
            "LC_ALL": "C.UTF-8",
        }
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                self.env[name] = os.environ[name]
        self.runtime = tempfile.mkdtemp(prefix="dayrule-e2e-")
        os.chmod(self.runtime, 0o700)
        self.env["XDG_RUNTIME_DIR"] = self.runtime
        self.log = open(os.path.join(output, "demo-stderr.txt"), "wb")
        self.process = subprocess.Popen([program], env=self.env, stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=self.log)
        self.window = None
        self.origin = (0, 0)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()
        shutil.rmtree(self.runtime, ignore_errors=True)

    def xdo(self, *args):
        try:
            r = subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True,
                               text=True, timeout=10)
        except subprocess.TimeoutExpired:
            raise Failure(f"xdotool {' '.join(map(str, args))} did not finish")
        if r.returncode != 0 and args[0] != "search":
            raise Failure(f"xdotool {' '.join(map(str, args))}: {r.stderr.strip()}")
        return r.stdout

    def shot(self):
        r = subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True,
                           timeout=10)
        if r.returncode != 0:
            raise Failure("xwd failed: " + r.stderr.decode(errors="replace").strip())
        return Screen(r.stdout)

    def save(self, screen, name):
        path = os.path.join(self.output, name + ".png")
        screen.write_png(path, (*self.origin, WINDOW[2], WINDOW[3]))
        return path

    def wait_for(self, what, check, timeout=10.0):
        """Takes screenshots until check(screen) holds; returns that screen."""
        deadline = time.monotonic() + timeout
        while True:
            if self.process.poll() is not None:
                raise Failure(f"the program ended (code {self.process.returncode}) while "
                              f"waiting for {what}")
            screen = self.shot()
            if check(screen):
                return screen
            if time.monotonic() > deadline:
                path = self.save(screen, "failed-" + what.replace(" ", "-"))
                raise Failure(f"timed out waiting for {what}; screenshot in {path}")
            time.sleep(0.05)

    # ---- places ----

    def client(self, x, y):
        return self.origin[0] + x, self.origin[1] + y

    def ruler(self, x, y):
        return self.client(RULER[0] + x, RULER[1] + y)

    def ruler_pixel(self, screen, x, y):
        return screen.pixel(*self.ruler(x, y))

    def move(self, x, y):
        # "mousemove --sync" waits for the pointer to move, so never ask it to stay put.
        where = dict(kv.split(":", 1) for kv in self.xdo("getmouselocation").split()[:2])
        if (int(where["x"]), int(where["y"])) != (x, y):
            self.xdo("mousemove", "--sync", x, y)

    def click(self, x, y):
        self.move(x, y)
        self.xdo("click", 1)

    def drag(self, x0, x1, y=48, ctrl=False):
        """Drags across the ruler in its selection band from x0 to x1 (ruler columns)."""
        self.move(*self.ruler(x0, y))
        if ctrl:
            self.xdo("keydown", "ctrl")
        self.xdo("mousedown", 1)
        steps = 6
        for i in range(1, steps + 1):
            self.move(*self.ruler(x0 + (x1 - x0) * i // steps, y))
        self.xdo("mouseup", 1)
        if ctrl:
            self.xdo("keyup", "ctrl")

    def type_lines(self, at, lines):
        self.click(*self.client(*at))
        for i, line in enumerate(lines):
            if i:
                self.xdo("key", "Return")
            self.xdo("type", "--delay", 15, line)

    # ---- what the ruler shows ----

    def block_colour(self, screen, q):
        """The colour down the middle of quarter q in the block rows, if it is one colour."""
        x = quarter_x(q) + 8
        colours = {self.ruler_pixel(screen, x, y) for y in BLOCK_ROWS}
        return colours.pop() if len(colours) == 1 else None

    def filled(self, screen, background):
        return {q for q in range(QUARTERS) if self.block_colour(screen, q) not in (None, background)}

    def tick_band(self, screen, columns, rows=TICK_ROWS):
        return [[self.ruler_pixel(screen, x, y) for y in rows] for x in columns]


def start_xvfb(log):
    """Starts Xvfb on a free display number and returns (process, ':N')."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                            stdin=subprocess.DEVNULL, stdout=log, stderr=log)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 15
    while not number.endswith(b"\n"):
        left = deadline - time.monotonic()
        ready, _, _ = select.select([read_end], [], [], max(left, 0))
        if not ready:
            xvfb.kill()
            raise Failure("Xvfb did not report a display in time")
        part = os.read(read_end, 16)
        if not part:
            raise Failure(f"Xvfb ended with code {xvfb.wait()}")
        number += part
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def request_close(display, window):
    """Asks the window to close with WM_DELETE_WINDOW, as a window manager's close button does."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(Event)]
    dpy = x11.XOpenDisplay(display.encode())
    if not dpy:
        raise Failure("cannot open " + display + " to close the window")
    try:
        event = Event()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = 0  # CurrentTime
        if not x11.XSendEvent(dpy, window, 0, 0, ctypes.byref(event)):
            raise Failure("XSendEvent failed")
        x11.XFlush(ctypes.c_void_p(dpy))
    finally:
        x11.XCloseDisplay(ctypes.c_void_p(dpy))


# ---- the test ----------------------------------------------------------------------------------


def expect(condition, message):
    if not condition:
        raise Failure(message)


def check_without_display(program):
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": os.environ.get("HOME", "/")}
    for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
        if name in os.environ:
            env[name] = os.environ[name]
    r = subprocess.run([program], env=env, capture_output=True, text=True, timeout=30)
    lines = r.stderr.splitlines()
    expect(r.returncode != 0, "without a display the program must fail")
    expect(len(lines) == 1 and "display" in lines[0],
           f"without a display the program must say so in one line, said: {r.stderr!r}")
    print("no display:", lines[0])


def run(session, screenshot):
    s = session
    found = ""
    deadline = time.monotonic() + 15
    while not found:
        if s.process.poll() is not None:
            raise Failure(f"the program ended with code {s.process.returncode} before its "
                          "window appeared")
        found = s.xdo("search", "--onlyvisible", "--name", "^Dayrule Demo$").split()
        if not found and time.monotonic() > deadline:
            raise Failure("the window 'Dayrule Demo' did not appear")
        if not found:
            time.sleep(0.05)
    expect(len(found) == 1, f"expected one window, found {found}")
    s.window = int(found[0])
    geometry = dict(line.split("=", 1) for line in
                    s.xdo("getwindowgeometry", "--shell", s.window).split())
    place = tuple(int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
    expect(place == WINDOW, f"the window is at {place}, the layout says {WINDOW}")
    s.origin = place[:2]

    # Start-up: the ruler is painted (its date box has a colour of its own) and shows no range.
    def painted(screen):
        box = s.ruler_pixel(screen, 10, 8)
        return box != s.ruler_pixel(screen, 10, 30) and s.block_colour(screen, 0) is not None

    start = s.wait_for("the ruler to be painted", painted)
    s.save(start, "startup")
    background = s.block_colour(start, 0)
    selected = s.ruler_pixel(start, 10, 8)
    expect(s.filled(start, background) == set(), "the ruler shows no range at start-up")
    memo_text = {start.pixel(*s.client(x, y)) for x in range(150, 412, 3) for y in range(90, 240, 3)}
    expect(len(memo_text) == 1, "Memo1 is empty at start-up")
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

    # Times typed into both memos become ranges when "&Set" is pressed (Alt+S).
    s.type_lines(MEMO1, ["09:00", "10:00"])
    s.type_lines(MEMO2, ["09:30", "11:00"])
    s.xdo("key", "alt+s")
    shows("the typed ranges", [36, 37, 40, 41, 42, 43])
    print("set: 09:00-09:30 and 10:00-11:00 shown")

    # A drag replaces the ranges; with Ctrl it adds one; the left button keeps the mouse while it
    # leaves the ruler. A range runs from the quarter where the drag began to the quarter where it
    # ended, both included.
    first, second, third = range(4, 9), range(12, 17), range(44, 48)
    s.drag(quarter_x(4) + 8, quarter_x(8) + 8)
    shows("a dragged range", [*first])
    s.drag(quarter_x(12) + 8, quarter_x(16) + 8, ctrl=True)
    shows("a range added with Ctrl", [*first, *second])
    s.drag(quarter_x(44) + 8, RULER_SIZE[0] + 40, ctrl=True)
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
        picture = shows("the typed ranges again", [36, 37, 40, 41, 42, 43])
        s.save(picture, "window")
        shutil.copyfile(os.path.join(s.output, "window.png"), screenshot)
        print("screenshot:", screenshot)
    else:
        s.save(final, "window")

    # Closing the window ends the program with code 0.
    request_close(s.display, s.window)
    try:
        code = s.process.wait(timeout=15)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end after its window was closed")
    expect(code == 0, f"the program ended with code {code} after its window was closed")
    print("closed: exit code 0")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the dayrule-demo executable")
    parser.add_argument("--output", required=True, help="folder for screenshots and logs")
    parser.add_argument("--screenshot", help="also save the finished window here (PNG)")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "xwd"):
        if not shutil.which(tool):
            print(f"{tool} is not installed", file=sys.stderr)
            return 1
    os.makedirs(args.output, exist_ok=True)
    for name in os.listdir(args.output):
        if name.startswith("failed-"):
            os.remove(os.path.join(args.output, name))

    check_without_display(args.program)

    xvfb_log = open(os.path.join(args.output, "xvfb-stderr.txt"), "wb")
    xvfb, display = start_xvfb(xvfb_log)
    session = None
    try:
        session = Session(display, args.program, args.output)
        run(session, args.screenshot)
    except Failure as e:
        print("FAILED:", e, file=sys.stderr)
        return 1
    finally:
        if session:
            session.close()
        xvfb.terminate()
        try:
            xvfb.wait(timeout=5)
        except subprocess.TimeoutExpired:
            xvfb.kill()
        xvfb_log.close()
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
