"""A private X server for tests of the real window.

XServer starts Xvfb on a display number of its own (so that test programs running side by side
never meet) and ends it; App launches the program on it and finds its window; the window's
pixels are read back from the X server with XGetImage, so what is compared is what the server
shows, whoever drew it. Input goes through xdotool, whose events arrive by the XTEST extension as
a person's would. Only the standard library, libX11 and xdotool are needed.
"""

import contextlib
import ctypes
import os
import struct
import subprocess
import tempfile
import time
import zlib


class XServer:
    """Xvfb with one screen of `width` x `height` pixels, depth 24."""

    def __init__(self, width=1280, height=1024):
        self.width = width
        self.height = height
        self.display = None
        self._process = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        self._process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             f"{self.width}x{self.height}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()
        if not number:
            self._process.kill()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        return self

    def __exit__(self, *_):
        self._process.terminate()
        self._process.wait(timeout=10)

    def environment(self, **extra):
        """The environment of a program shown on this server."""
        env = {k: v for k, v in os.environ.items()
               if k not in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR")}
        env["DISPLAY"] = self.display
        env.update(extra)
        return env

    def run(self, *args):
        return subprocess.run(list(args), env=self.environment(), check=True,
                              capture_output=True, text=True).stdout


def wait_until(condition, timeout=10.0, step=0.05):
    """Polls `condition` until it returns something true; returns that, or the last value."""
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value or time.monotonic() > end:
            return value
        time.sleep(step)


class App:
    """The program shown on `server`; its standard error is kept for the test's messages."""

    def __init__(self, server, program, *args, env=None):
        self.server = server
        self._log = tempfile.TemporaryFile(mode="w+")
        self._process = subprocess.Popen(
            [program, *args], env=server.environment(**(env or {})),
            stdout=self._log, stderr=subprocess.STDOUT)
        self.window = wait_until(self._find_window, timeout=20)
        if not self.window:
            output = self.output()
            self.close()
            raise RuntimeError("no window was shown:\n" + output)

    def _find_window(self):
        if self._process.poll() is not None:
            return None
        found = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self._process.pid)],
            env=self.server.environment(), capture_output=True, text=True).stdout.split()
        return int(found[0]) if found else None

    def output(self):
        self._log.seek(0)
        return self._log.read()

    def close(self):
        if self._process.poll() is None:
            self._process.terminate()
            try:
                self._process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait()
        self._log.close()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def geometry(self):
        """(x, y, width, height) of the window on the screen."""
        with _display(self.server.display) as x:
            return x.geometry(self.window)

    def capture(self):
        """What the server shows of the window now."""
        with _display(self.server.display) as x:
            return x.capture(self.window)

    def _xdotool(self, *args):
        self.server.run("xdotool", *[str(a) for a in args])

    def click(self, x, y):
        """A press and release of the left button at window pixel (x, y)."""
        left, top, _, _ = self.geometry()
        self._xdotool("mousemove", "--sync", left + x, top + y)
        self._xdotool("click", "1")

    def key(self, *names):
        """Presses and releases each key, by its X name (Escape, Tab, Return, ...)."""
        self._xdotool("windowfocus", "--sync", self.window)
        self._xdotool("key", *names)

    def type(self, text):
        self._xdotool("windowfocus", "--sync", self.window)
        self._xdotool("type", "--delay", "30", text)

    def resize(self, width, height):
        self._xdotool("windowsize", "--sync", self.window, width, height)

    def damage_during(self, seconds):
        """The number of times the window's pixels were drawn over `seconds`: each frame the
        program draws reaches the server as damage to the window."""
        with _display(self.server.display) as x:
            return x.count_damage(self.window, seconds)

    def settled(self, timeout=10.0, still=0.3):
        """The picture once it has stayed the same for `still` seconds (animations over)."""
        picture = self.capture()
        since = time.monotonic()
        end = since + timeout
        while time.monotonic() < end:
            time.sleep(0.05)
            now = self.capture()
            if now.pixels != picture.pixels:
                picture, since = now, time.monotonic()
            elif time.monotonic() - since >= still:
                break
        return picture


class Picture:
    """RGB pixels, row by row."""

    def __init__(self, width, height, pixels):
        self.width = width
        self.height = height
        self.pixels = pixels

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def mean(self, left, top, width, height):
        """The mean colour of a rectangle."""
        sums = [0, 0, 0]
        for y in range(top, top + height):
            row = self.pixels[(y * self.width + left) * 3:(y * self.width + left + width) * 3]
            for c in range(3):
                sums[c] += sum(row[c::3])
        count = width * height
        return tuple(s / count for s in sums)

    def difference(self, other, left, top, width, height):
        """The mean absolute difference per channel between two pictures over a rectangle."""
        total = 0
        for y in range(top, top + height):
            start = (y * self.width + left) * 3
            a = self.pixels[start:start + width * 3]
            start = (y * other.width + left) * 3
            b = other.pixels[start:start + width * 3]
            total += sum(abs(p - q) for p, q in zip(a, b))
        return total / (width * height * 3)

    def crop(self, left, top, width, height):
        rows = [self.pixels[(y * self.width + left) * 3:(y * self.width + left + width) * 3]
                for y in range(top, top + height)]
        return Picture(width, height, b"".join(rows))

    def worst_cell(self, other, cell=20):
        """Where two pictures of one size differ most, cell by cell: (the largest difference of
        a cell's mean colour in any channel, (x, y) of that cell). Comparing means lets two
        renderers' antialiasing of the same text agree, while anything drawn or missing shows."""
        if (self.width, self.height) != (other.width, other.height):
            return 255.0, (0, 0)
        worst = (0.0, (0, 0))
        for top in range(0, self.height - cell + 1, cell):
            for left in range(0, self.width - cell + 1, cell):
                a = self.mean(left, top, cell, cell)
                b = other.mean(left, top, cell, cell)
                difference = max(abs(p - q) for p, q in zip(a, b))
                if difference > worst[0]:
                    worst = (difference, (left, top))
        return worst

    def save_png(self, path):
        rows = b"".join(b"\0" + self.pixels[y * self.width * 3:(y + 1) * self.width * 3]
                        for y in range(self.height))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(
                ">I", zlib.crc32(body) & 0xFFFFFFFF)

        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            out.write(chunk(b"IDAT", zlib.compress(rows, 6)))
            out.write(chunk(b"IEND", b""))

    @staticmethod
    def load_png(path):
        """Reads an 8-bit RGB or RGBA PNG without interlacing (what Qt and save_png write)."""
        with open(path, "rb") as source:
            data = source.read()
        assert data[:8] == b"\x89PNG\r\n\x1a\n", path
        offset, idat = 8, b""
        while offset < len(data):
            length, = struct.unpack(">I", data[offset:offset + 4])
            kind = data[offset + 4:offset + 8]
            body = data[offset + 8:offset + 8 + length]
            if kind == b"IHDR":
                width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
                assert depth == 8 and colour in (2, 6) and interlace == 0, path
            elif kind == b"IDAT":
                idat += body
            offset += 12 + length
        step = 3 if colour == 2 else 4
        raw = zlib.decompress(idat)
        stride = width * step
        out = bytearray()
        previous = bytearray(stride)
        for y in range(height):
            kind = raw[y * (stride + 1)]
            line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
            for i in range(stride):
                left = line[i - step] if i >= step else 0
                up = previous[i]
                corner = previous[i - step] if i >= step else 0
                if kind == 1:
                    line[i] = (line[i] + left) & 0xFF
                elif kind == 2:
                    line[i] = (line[i] + up) & 0xFF
                elif kind == 3:
                    line[i] = (line[i] + (left + up) // 2) & 0xFF
                elif kind == 4:
                    p = left + up - corner
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                    predictor = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                    line[i] = (line[i] + predictor) & 0xFF
            previous = line
            if step == 4:
                # Transparent pixels stand on the window's white, as the window shows them.
                for i in range(0, stride, 4):
                    a = line[i + 3]
                    out += bytes((line[i + c] * a + 255 * (255 - a)) // 255 for c in range(3))
            else:
                out += line
        return Picture(width, height, bytes(out))


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


_ZPixmap = 2
_AllPlanes = ctypes.c_ulong(0xFFFFFFFF)
_x11 = None


def _library():
    global _x11
    if _x11 is None:
        _x11 = ctypes.CDLL("libX11.so.6")
        _x11.XOpenDisplay.restype = ctypes.c_void_p
        _x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        _x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        _x11.XDefaultRootWindow.restype = ctypes.c_ulong
        _x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        _x11.XGetImage.restype = ctypes.POINTER(_XImage)
        _x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                   ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        _x11.XFree.argtypes = [ctypes.c_void_p]
        _x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        _x11.XPending.argtypes = [ctypes.c_void_p]
        _x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        _x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
        _x11.XTranslateCoordinates.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
            ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p]
    return _x11


_XDamageReportRawRectangles = 0
_xdamage = None


def _damage_library():
    global _xdamage
    if _xdamage is None:
        _xdamage = ctypes.CDLL("libXdamage.so.1")
        _xdamage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.c_void_p,
                                                   ctypes.c_void_p]
        _xdamage.XDamageCreate.restype = ctypes.c_ulong
        _xdamage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        _xdamage.XDamageDestroy.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    return _xdamage


class _Connection:
    def __init__(self, name):
        self._x = _library()
        self._display = self._x.XOpenDisplay(name.encode())
        if not self._display:
            raise RuntimeError("cannot open display " + name)

    def close(self):
        self._x.XCloseDisplay(self._display)

    def geometry(self, window):
        root, x, y = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = (ctypes.c_uint() for _ in range(4))
        self._x.XGetGeometry(self._display, window, ctypes.byref(root), ctypes.byref(x),
                             ctypes.byref(y), ctypes.byref(width), ctypes.byref(height),
                             ctypes.byref(border), ctypes.byref(depth))
        left, top, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self._x.XTranslateCoordinates(self._display, window, root.value, 0, 0,
                                      ctypes.byref(left), ctypes.byref(top), ctypes.byref(child))
        return left.value, top.value, width.value, height.value

    def count_damage(self, window, seconds):
        damage = _damage_library()
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not damage.XDamageQueryExtension(self._display, ctypes.byref(event_base),
                                            ctypes.byref(error_base)):
            raise RuntimeError("the X server has no DAMAGE extension")
        handle = damage.XDamageCreate(self._display, window, _XDamageReportRawRectangles)
        event = (ctypes.c_long * 24)()

        def drain():
            found = 0
            self._x.XSync(self._display, 0)
            while self._x.XPending(self._display):
                self._x.XNextEvent(self._display, ctypes.byref(event))
                if ctypes.cast(event, ctypes.POINTER(ctypes.c_int))[0] == event_base.value:
                    found += 1
            return found

        # A new damage object first reports the whole window once, as if just drawn.
        drain()
        count = 0
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            count += drain()
            time.sleep(0.02)
        damage.XDamageDestroy(self._display, handle)
        return count

    def capture(self, window):
        _, _, width, height = self.geometry(window)
        image = self._x.XGetImage(self._display, window, 0, 0, width, height, _AllPlanes, _ZPixmap)
        if not image:
            raise RuntimeError("the window cannot be read")
        try:
            im = image.contents
            if im.bits_per_pixel != 32 or im.red_mask != 0xFF0000 or im.blue_mask != 0xFF:
                raise RuntimeError("unexpected pixel format")
            raw = ctypes.string_at(im.data, im.bytes_per_line * height)
            out = bytearray(width * height * 3)
            for y in range(height):
                row = raw[y * im.bytes_per_line:y * im.bytes_per_line + width * 4]
                # Little-endian 0x00RRGGBB words are bytes B, G, R, X.
                out[y * width * 3 + 0:(y + 1) * width * 3:3] = row[2::4]
                out[y * width * 3 + 1:(y + 1) * width * 3:3] = row[1::4]
                out[y * width * 3 + 2:(y + 1) * width * 3:3] = row[0::4]
            return Picture(width, height, bytes(out))
        finally:
            self._x.XFree(ctypes.cast(im.data, ctypes.c_void_p))
            self._x.XFree(ctypes.cast(image, ctypes.c_void_p))


@contextlib.contextmanager
def _display(name):
    connection = _Connection(name)
    try:
        yield connection
    finally:
        connection.close()
