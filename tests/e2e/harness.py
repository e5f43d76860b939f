"""What the end-to-end tests share: an X server of their own (Xvfb), a program started in it,
xdotool to drive it, screenshots read from xwd, the window manager's close request and ping (to
know the program answers), and the clipboard through xclip.

Standard library only; needs Xvfb, xdotool and xwd, libX11 for the requests of a window manager,
and xclip for the clipboard.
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
        self._x = None

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self._x:
            self._x.close()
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

    def x(self):
        if not self._x:
            self._x = XDisplay(self.display)
        return self._x

    def answer_time(self, what, timeout=10.0):
        """Waits until the program's event loop has handled everything sent to it so far and
        answers again; returns the seconds that took. A window-name lookup would not do: the X
        server answers it even for a stopped program. The first ping is answered where the
        program reads its X events, possibly before it handles input read at the same time, so
        only the answer to a second ping, sent after the first came back, shows that the input
        before it was handled (and what it asked to repaint, painted)."""
        began = time.monotonic()
        for _ in range(2):
            left = began + timeout - time.monotonic()
            answered = left > 0 and self.x().ping(self.window, left)
            if self.process.poll() is not None:
                raise Failure(f"the program ended (code {self.process.returncode}) while "
                              f"waiting for {what}")
            if not answered:
                raise Failure(f"the program did not answer within {timeout} s after {what}")
        return time.monotonic() - began

    def set_clipboard(self, text, timeout=10.0):
        """Makes `text` the clipboard's content, owned by a new xclip, and waits until xclip
        owns the clipboard."""
        before = self.x().selection_owner()
        xclip = subprocess.Popen(["xclip", "-selection", "clipboard", "-in"], env=self.env,
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        xclip.communicate(text.encode(), timeout=timeout)
        deadline = time.monotonic() + timeout
        while self.x().selection_owner() in (before, 0):
            if time.monotonic() > deadline:
                raise Failure("xclip did not take the clipboard")
            time.sleep(0.01)

    def resident_kib(self):
        """The program's resident size in KiB."""
        with open(f"/proc/{self.process.pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        raise Failure("no resident size in /proc")

    def close_window(self, timeout=15.0):
        """Closes the window as a window manager does; returns the program's exit code."""
        request_close(self.display, self.window)
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end after its window was closed")

    def close_window_expecting_success(self):
        """Closes the window as a window manager does and expects the program to end with 0."""
        code = self.close_window()
        expect(code == 0, f"the program ended with code {code} after its window was closed; "
                          f"the end of its output:\n{self.output_tail()}")
        print("closed: exit code 0")

    def output_tail(self, lines=12):
        """The last lines the program wrote (a sanitizer's report, say)."""
        self.log.flush()
        with open(self.log.name, "rb") as f:
            return b"".join(f.readlines()[-lines:]).decode(errors="replace")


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


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


@_ERROR_HANDLER
def _ignore_x_error(_display, _event):
    # Xlib's own handler ends the process; a request to a window that has gone (its program
    # ended) is no reason to end the test: the test finds out from the program itself.
    return 0


class XDisplay:
    """A connection of our own to the X server, through libX11: the window manager's requests
    (close, ping) and the clipboard's owner."""

    CLIENT_MESSAGE = 33
    # Toolkits send the answer to a ping to the root window with one or the other of these.
    ROOT_NOTIFY_MASKS = (1 << 17) | (1 << 19)  # StructureNotify, SubstructureNotify

    def __init__(self, display):
        x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XGetSelectionOwner.restype = ctypes.c_ulong
        x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                           ctypes.c_ulong]
        x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.POINTER(_Event)]
        x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Event)]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        for name in ("XPending", "XConnectionNumber", "XFlush", "XCloseDisplay"):
            getattr(x11, name).argtypes = [ctypes.c_void_p]
        x11.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
        x11.XSetErrorHandler.restype = ctypes.c_void_p
        x11.XSetErrorHandler(_ignore_x_error)
        self.x11 = x11
        self.dpy = x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise Failure("cannot open the display " + display)
        self.root = x11.XDefaultRootWindow(self.dpy)
        self.pings = 0

    def close(self):
        if self.dpy:
            self.x11.XCloseDisplay(self.dpy)
            self.dpy = None

    def atom(self, name):
        return self.x11.XInternAtom(self.dpy, name.encode(), 0)

    def selection_owner(self, selection="CLIPBOARD"):
        return self.x11.XGetSelectionOwner(self.dpy, self.atom(selection))

    def clear_selection(self, selection="CLIPBOARD"):
        """Leaves the selection without an owner, as when the program that owned it has ended."""
        self.x11.XSetSelectionOwner(self.dpy, self.atom(selection), 0, 0)  # None, CurrentTime
        self.x11.XSync(self.dpy, 0)

    def send_protocol(self, window, protocol, *data):
        """Sends a WM_PROTOCOLS message to `window`, as a window manager does."""
        event = _Event()
        event.xclient.type = XDisplay.CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = self.atom("WM_PROTOCOLS")
        event.xclient.format = 32
        event.xclient.data[0] = self.atom(protocol)
        for i, value in enumerate(data, start=1):
            event.xclient.data[i] = value
        if not self.x11.XSendEvent(self.dpy, window, 0, 0, ctypes.byref(event)):
            raise Failure("XSendEvent failed")
        self.x11.XFlush(self.dpy)

    def ping(self, window, timeout):
        """Sends _NET_WM_PING to `window` and waits for the program to send it back to the root
        window. Only the program's own event loop answers it, so a busy or stopped program does
        not. Returns True when the answer came within `timeout` seconds."""
        self.x11.XSelectInput(self.dpy, self.root, XDisplay.ROOT_NOTIFY_MASKS)
        self.pings += 1
        stamp = self.pings
        self.send_protocol(window, "_NET_WM_PING", stamp, window)
        ping = self.atom("_NET_WM_PING")
        deadline = time.monotonic() + timeout
        event = _Event()
        while True:
            while self.x11.XPending(self.dpy):
                self.x11.XNextEvent(self.dpy, ctypes.byref(event))
                m = event.xclient
                if (event.type == XDisplay.CLIENT_MESSAGE and m.window == self.root
                        and m.data[0] == ping and m.data[1] == stamp):
                    return True
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            select.select([self.x11.XConnectionNumber(self.dpy)], [], [], left)


def request_close(display, window):
    """Asks the window to close with WM_DELETE_WINDOW, as a window manager's close button does."""
    x = XDisplay(display)
    try:
        x.send_protocol(window, "WM_DELETE_WINDOW", 0)  # CurrentTime
    finally:
        x.close()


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


def arguments(description):
    """The command line every end-to-end test takes; add its own options to it."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--program", required=True, help="the program under test")
    parser.add_argument("--output", required=True, help="folder for screenshots and logs")
    return parser


def run_in_xvfb(output, body, tools=()):
    """Runs body(display) with a fresh Xvfb; prints "passed" or the failure. Returns an exit
    code for the test program. `tools` are the programs the body needs besides the harness's."""
    for tool in (*TOOLS, *tools):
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
    args = arguments(description).parse_args()
    return run_in_xvfb(args.output, lambda display: run(display, args.program, args.output))
