"""A private X display for one journey: Xvfb on a free display number with its own cookie, and
xdotool to find windows by title, focus them, type and click. No window manager runs, so focus is
set on the window itself and never left to where the pointer happens to be."""

import ctypes
import os
import re
import secrets
import select
import shutil
import subprocess
import time


def die_with_parent():
    """For the processes a journey starts: they end with the driver, even when it is killed."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, 9)


class CannotStart(Exception):
    """The display could not be started; the journey is skipped, not failed."""


class Timeout(AssertionError):
    pass


def wait_for(condition, timeout, what, step=0.05):
    """Polls `condition` until it returns something true, and returns that; fails after `timeout`."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout(f"waited {timeout:g} s for {what}")
        time.sleep(step)


class XSession:
    def __init__(self, folder):
        self.folder = folder
        self.auth = os.path.join(folder, "Xauthority")
        self.display = None
        self._server = None

    def start(self):
        for tool in ("Xvfb", "xauth", "xdotool", "import"):
            if shutil.which(tool) is None:
                raise CannotStart(f"{tool} is not installed (scripts/deps.sh installs it)")
        cookie = secrets.token_hex(16)
        # The server reads every cookie of its file; the entry for the real number follows once known.
        self._xauth("add", ":0", "MIT-MAGIC-COOKIE-1", cookie)
        read_end, write_end = os.pipe()
        log = open(os.path.join(self.folder, "Xvfb.log"), "wb")
        try:
            self._server = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-auth", self.auth, "-nolisten", "tcp",
                 "-screen", "0", "1280x1024x24", "-noreset"],
                pass_fds=(write_end,), stdout=log, stderr=log, start_new_session=True,
                preexec_fn=die_with_parent)
        finally:
            os.close(write_end)
            log.close()
        number = self._read_display_number(read_end)
        if number is None:
            self.stop()
            with open(os.path.join(self.folder, "Xvfb.log"), errors="replace") as f:
                said = f.read().strip().splitlines()
            raise CannotStart("Xvfb did not start" + (f": {said[-1]}" if said else ""))
        self.display = ":" + number
        self._xauth("add", self.display, "MIT-MAGIC-COOKIE-1", cookie)

    def _read_display_number(self, read_end):
        text = b""
        deadline = time.monotonic() + 10
        try:
            while time.monotonic() < deadline and not text.endswith(b"\n"):
                ready, _, _ = select.select([read_end], [], [], 0.2)
                if ready:
                    chunk = os.read(read_end, 32)
                    if not chunk:
                        break
                    text += chunk
                elif self._server.poll() is not None:
                    break
        finally:
            os.close(read_end)
        number = text.decode(errors="replace").strip()
        return number if number.isdigit() else None

    def stop(self):
        if self._server is not None and self._server.poll() is None:
            self._server.terminate()
            try:
                self._server.wait(5)
            except subprocess.TimeoutExpired:
                self._server.kill()
                self._server.wait()
        self._server = None

    def env(self):
        return {"DISPLAY": self.display, "XAUTHORITY": self.auth}

    def _xauth(self, *args):
        subprocess.run(["xauth", "-q", "-f", self.auth, *args], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def run(self, *args, check=True):
        result = subprocess.run(list(args), env={**os.environ, **self.env()}, capture_output=True,
                                text=True, timeout=20)
        if check and result.returncode != 0:
            raise AssertionError(f"{' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout

    def run_bytes(self, *args):
        """The output of a command as bytes, as a picture tool writes it."""
        result = subprocess.run(list(args), env={**os.environ, **self.env()}, capture_output=True,
                                timeout=20)
        if result.returncode != 0:
            raise AssertionError(f"{' '.join(args)} failed: {result.stderr.decode(errors='replace')}")
        return result.stdout

    # Windows

    def windows(self, pid):
        """The visible top-level windows of process `pid`, as (id, title) pairs."""
        out = self.run("xdotool", "search", "--onlyvisible", "--pid", str(pid), check=False)
        return [(wid, self.title(wid)) for wid in out.split()]

    def title(self, wid):
        return self.run("xdotool", "getwindowname", wid, check=False).strip()

    def find_window(self, pid, title):
        """The id of the visible window of `pid` whose title matches the regular expression."""
        pattern = re.compile(title)
        for wid, name in self.windows(pid):
            if pattern.fullmatch(name):
                return wid
        return None

    def wait_window(self, pid, title, timeout=15):
        return wait_for(lambda: self.find_window(pid, title), timeout, f"a window titled {title!r}")

    def wait_gone(self, pid, title, timeout=15):
        wait_for(lambda: self.find_window(pid, title) is None, timeout, f"{title!r} to close")

    def geometry(self, wid):
        out = self.run("xdotool", "getwindowgeometry", "--shell", wid)
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def settled(self, wid):
        """Waits until the window has stopped moving and changing size: a window centres itself
        once it is shown, and one that fits its contents grows or shrinks with them."""
        last = [None]

        def same():
            now = self.geometry(wid)
            still, last[0] = now == last[0], now
            return still
        wait_for(same, 5, "the window to settle", step=0.2)
        return wid

    # Input: keys go to the window given the focus, so no window manager and no pointer is needed.

    def focus(self, wid):
        self.run("xdotool", "windowfocus", "--sync", wid)

    def keys(self, wid, *keys):
        self.focus(wid)
        self.run("xdotool", "key", "--clearmodifiers", "--delay", "30", *keys)

    def type(self, wid, text):
        self.focus(wid)
        self.run("xdotool", "type", "--clearmodifiers", "--delay", "10", text)

    def click(self, wid, x, y, button=1):
        """Clicks at (x, y) inside the window. A pointer that is there already is not moved: a
        move waited for would wait until xdotool gives up, for no motion ever comes."""
        left, top, _, _ = self.geometry(wid)
        out = self.run("xdotool", "getmouselocation", "--shell")
        pointer = dict(line.split("=", 1) for line in out.split() if "=" in line)
        if (int(pointer["X"]), int(pointer["Y"])) != (left + x, top + y):
            self.run("xdotool", "mousemove", "--sync", "--window", wid, str(x), str(y))
        self.run("xdotool", "click", str(button))

    def screenshot(self, path):
        self.run("import", "-window", "root", path, check=False)
