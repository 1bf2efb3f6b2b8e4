"""The real zuzud32 of the program folder, run on the journey's display with a home of its own."""

import os
import signal
import subprocess

from xsession import die_with_parent, wait_for

LAUNCHER = "Zuzud32"


class Home:
    """An empty home folder; the XDG folders are the ones its files go to when nothing else is set."""

    def __init__(self, folder):
        self.root = os.path.join(folder, "home")
        os.makedirs(self.root, exist_ok=True)
        self.runtime = os.path.join(folder, "runtime")
        os.makedirs(self.runtime, mode=0o700, exist_ok=True)

    @property
    def config(self):
        return os.path.join(self.root, ".config", "zuzud32")

    @property
    def data(self):
        return os.path.join(self.root, ".local", "share", "zuzud32")

    @property
    def ini_file(self):
        return os.path.join(self.config, "zuzud32.ini")

    @property
    def lib_dir(self):
        return os.path.join(self.data, "LIB")

    @property
    def design_file(self):
        return os.path.join(self.data, "design.QPB")

    def snapshot(self, skip=()):
        """Every file below the home with its size, time and bytes, and every folder, but for `skip`.
        A folder's own time is left out: saving the design replaces a file in its folder."""
        state = {}
        for folder, dirs, files in os.walk(self.root):
            for name in dirs + files:
                path = os.path.join(folder, name)
                relative = os.path.relpath(path, self.root)
                if any(relative.startswith(s) for s in skip):
                    continue
                info = os.lstat(path)
                if os.path.isdir(path):
                    state[relative] = (info.st_mode,)
                    continue
                with open(path, "rb") as f:
                    state[relative] = (info.st_mode, info.st_size, info.st_mtime_ns, f.read())
        return state


class Program:
    def __init__(self, bin_dir, home, session, log_folder, name):
        self.bin_dir = bin_dir
        self.home = home
        self.session = session
        self.log_path = os.path.join(log_folder, name + ".log")
        self.process = None

    def start(self, *args):
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("XDG_", "QT_", "WAYLAND_"))}
        env.update(self.session.env())
        env.update(HOME=self.home.root, XDG_RUNTIME_DIR=self.home.runtime, QT_QPA_PLATFORM="xcb",
                   LC_ALL="C.UTF-8")
        self._log = open(self.log_path, "wb")
        self.process = subprocess.Popen([os.path.join(self.bin_dir, "zuzud32"), *args], env=env,
                                        stdout=self._log, stderr=subprocess.STDOUT,
                                        start_new_session=True, preexec_fn=die_with_parent)
        return self

    @property
    def pid(self):
        return self.process.pid

    def running(self):
        return self.process is not None and self.process.poll() is None

    def log(self):
        with open(self.log_path, "rb") as f:
            return f.read().decode(errors="replace")

    def host_requests(self):
        """The requests for the host itself, as the host writes them on its output: a search hit is
        the sender's id, ": ", the element's name, a comma and its library."""
        return [line for line in self.log().splitlines() if line.startswith("KVXLIB")]

    def wait_host_request(self, wanted, timeout=10):
        wait_for(lambda: wanted in self.host_requests(), timeout,
                 f"the host to be handed {wanted!r} (it was handed {self.host_requests()})")

    def wait_launcher(self, timeout=15):
        return self.session.wait_window(self.pid, LAUNCHER, timeout)

    def wait_exit(self, timeout=15):
        wait_for(lambda: not self.running(), timeout, "zuzud32 to end")
        return self.process.returncode

    def exit_from_launcher(self):
        """File > Exit in the launcher: what closing the launcher does."""
        launcher = self.wait_launcher()
        self.session.keys(launcher, "alt+f")
        self.session.keys(launcher, "x")
        return self.wait_exit()

    def kill(self):
        if self.running():
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
        if self.process is not None and not self._log.closed:
            self._log.close()
