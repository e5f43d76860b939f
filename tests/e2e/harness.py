"""What the end-to-end tests share: an X server of their own (Xvfb), a program started in it,
xdotool to drive it, screenshots read from xwd, and the window manager's close request.

Standard library only; needs Xvfb, xdotool and xwd, and libX11 for the close request.
"""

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

TOOLS = ("Xvfb", "xdotool", "xwd")
SANITIZER_VARIABLES = ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS")


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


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


# ---- the program in its X server -------------------------------------------------------------


class Session:
    """A program running on `display`, its output logged to `output`, driven with xdotool."""

    def __init__(self, display, command, output, env=None, log_name="program-stderr.txt"):
        self.display = display
        self.output = output
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": os.environ.get("HOME", tempfile.gettempdir()),
            "DISPLAY": display,
            # A month-first short date, so dates show as written.
            "LC_ALL": "C.UTF-8",
        }
        for name in SANITIZER_VARIABLES:
            if name in os.environ:
                self.env[name] = os.environ[name]
        self.env.update(env or {})
        self.runtime = tempfile.mkdtemp(prefix="dayrule-e2e-")
        os.chmod(self.runtime, 0o700)
        self.env["XDG_RUNTIME_DIR"] = self.runtime
        self.log = open(os.path.join(output, log_name), "wb")
        self.process = subprocess.Popen(command, env=self.env, stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=self.log)
        self.window = None
        self.origin = (0, 0)
        self.size = (0, 0)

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

    def find_window(self, name, timeout=15.0):
        """Waits for the one visible window called `name`; sets window, origin and size."""
        found = ""
        deadline = time.monotonic() + timeout
        while not found:
            if self.process.poll() is not None:
                raise Failure(f"the program ended with code {self.process.returncode} before "
                              "its window appeared")
            found = self.xdo("search", "--onlyvisible", "--name", f"^{name}$").split()
            if not found and time.monotonic() > deadline:
                raise Failure(f"the window '{name}' did not appear")
            if not found:
                time.sleep(0.05)
        expect(len(found) == 1, f"expected one window, found {found}")
        self.window = int(found[0])
        geometry = dict(line.split("=", 1) for line in
                        self.xdo("getwindowgeometry", "--shell", self.window).split())
        place = tuple(int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
        self.origin, self.size = place[:2], place[2:]
        return place

    def shot(self):
        r = subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True,
                           timeout=10)
        if r.returncode != 0:
            raise Failure("xwd failed: " + r.stderr.decode(errors="replace").strip())
        return Screen(r.stdout)

    def save(self, screen, name):
        """Saves the window's part of the screenshot as `name`.png in the output folder."""
        path = os.path.join(self.output, name + ".png")
        screen.write_png(path, (*self.origin, *self.size))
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

    def client(self, x, y):
        """Screen position of a point of the window's client area."""
        return self.origin[0] + x, self.origin[1] + y

    def move(self, x, y):
        # "mousemove --sync" waits for the pointer to move, so never ask it to stay put.
        where = dict(kv.split(":", 1) for kv in self.xdo("getmouselocation").split()[:2])
        if (int(where["x"]), int(where["y"])) != (x, y):
            self.xdo("mousemove", "--sync", x, y)

    def click(self, x, y, button=1):
        self.move(x, y)
        self.xdo("click", button)

    def drag(self, points, ctrl=False):
        """Presses the left button at the first screen point, moves through the others and
        releases at the last; with Ctrl held throughout when asked."""
        self.move(*points[0])
        if ctrl:
            self.xdo("keydown", "ctrl")
        self.xdo("mousedown", 1)
        for p in points[1:]:
            self.move(*p)
        self.xdo("mouseup", 1)
        if ctrl:
            self.xdo("keyup", "ctrl")

    def close_window(self, timeout=15.0):
        """Closes the window as a window manager does; returns the program's exit code."""
        request_close(self.display, self.window)
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end after its window was closed")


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


def check_without_display(command):
    """Without any display the program says so in one line and fails."""
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": os.environ.get("HOME", "/")}
    for name in SANITIZER_VARIABLES:
        if name in os.environ:
            env[name] = os.environ[name]
    r = subprocess.run(command, env=env, capture_output=True, text=True, timeout=30)
    lines = r.stderr.splitlines()
    expect(r.returncode != 0, "without a display the program must fail")
    expect(len(lines) == 1 and "display" in lines[0],
           f"without a display the program must say so in one line, said: {r.stderr!r}")
    print("no display:", lines[0])


def run_in_xvfb(output, body):
    """Runs body(display) with a fresh Xvfb; prints "passed" or the failure. Returns an exit
    code for the test program."""
    for tool in TOOLS:
        if not shutil.which(tool):
            print(f"{tool} is not installed", file=sys.stderr)
            return 1
    os.makedirs(output, exist_ok=True)
    for name in os.listdir(output):
        if name.startswith("failed-"):
            os.remove(os.path.join(output, name))
    xvfb_log = open(os.path.join(output, "xvfb-stderr.txt"), "wb")
    try:
        xvfb, display = start_xvfb(xvfb_log)
    except Failure as e:
        print("FAILED:", e, file=sys.stderr)
        return 1
    try:
        body(display)
    except Failure as e:
        print("FAILED:", e, file=sys.stderr)
        return 1
    finally:
        xvfb.terminate()
        try:
            xvfb.wait(timeout=5)
        except subprocess.TimeoutExpired:
            xvfb.kill()
        xvfb_log.close()
    print("passed")
    return 0


def main_in_xvfb(description, run):
    """The command line of an end-to-end test (--program, --output): runs
    run(display, program, output) with a fresh Xvfb and returns the exit code."""
    import argparse

    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--program", required=True)
    parser.add_argument("--output", required=True)
    args = parser.parse_args()
    return run_in_xvfb(args.output, lambda display: run(display, args.program, args.output))
