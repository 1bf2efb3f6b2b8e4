#!/usr/bin/env python3
"""Runs one journey through the real program: journey.py --bin PROGRAM-FOLDER --work FOLDER NAME.

Each journey gets an empty folder, a display and a home of its own. On failure the screen is kept
as failure.png in that folder, beside the program's output; the program and the display always go.
Exit code 77 (a skip) means only that no display could be started."""

import argparse
import importlib
import os
import shutil
import signal
import sys
import tempfile
import time
import traceback

sys.dont_write_bytecode = True  # nothing is left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from program import Home, Program  # noqa: E402
from xsession import CannotStart, XSession, wait_for  # noqa: E402

SKIPPED = 77
# Below the test's own time limit, so that a journey that hangs still shows its screen and tears down.
BUDGET_SECONDS = 45


def stop_journey(signum, frame):
    if signum == signal.SIGALRM:
        raise TimeoutError("the journey took longer than its budget")
    raise InterruptedError(f"the journey was stopped by signal {signum}")


class Journey:
    """What a journey works with: the display, the home, and the programs it starts."""

    def __init__(self, bin_dir, folder, session, home_folder):
        self.bin_dir = bin_dir
        self.folder = folder
        self.session = session
        self.home = Home(home_folder)
        self.programs = []

    def require(self, *files):
        """Fails at once, and says why, when the program folder lacks a file the journey needs."""
        missing = [f for f in files if not os.path.exists(os.path.join(self.bin_dir, f))]
        if missing:
            raise AssertionError(f"not in the program folder {self.bin_dir}: {', '.join(missing)}")

    def start_program(self, *args):
        program = Program(self.bin_dir, self.home, self.session, self.folder,
                          f"zuzud32-{len(self.programs) + 1}")
        self.programs.append(program)
        return program.start(*args)

    def wait_new_window(self, program, known, what, timeout=15):
        """A visible window of `program` that is not among the ids `known`."""
        def new_window():
            fresh = [wid for wid, _ in self.session.windows(program.pid) if wid not in known]
            return fresh[0] if fresh else None
        return wait_for(new_window, timeout, what)

    def menu(self, program, window, title_key, *keys):
        """Opens a menu of the window's bar by its mnemonic and walks it with `keys` once it is
        shown, for it takes the keyboard only then."""
        known = {wid for wid, _ in self.session.windows(program.pid)}
        self.session.keys(window, title_key)
        self.wait_new_window(program, known, f"the menu of {title_key}")
        self.session.run("xdotool", "key", "--delay", "80", *keys)

    def check_logs(self):
        """A sanitizer's report in the program's output fails the journey, even when all else held."""
        for program in self.programs:
            text = program.log()
            for mark in ("runtime error:", "ERROR: AddressSanitizer", "ERROR: LeakSanitizer"):
                if mark in text:
                    raise AssertionError(f"{program.log_path} has a sanitizer report:\n{text}")

    def tear_down(self):
        for program in self.programs:
            program.kill()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", required=True, help="the program folder (build/bin)")
    parser.add_argument("--work", required=True, help="the journey's own folder, emptied first")
    parser.add_argument("name", help="the journey: a module of this folder")
    args = parser.parse_args()

    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    journey_module = importlib.import_module(args.name)
    session = XSession(args.work)
    try:
        session.start()
    except CannotStart as reason:
        print(f"SKIPPED: no X display for the journey: {reason}")
        return SKIPPED

    # A journey whose clicks depend on how wide a window grows with the folder's path shown in it
    # asks for a home whose path has the same length wherever the tests run.
    short_home = getattr(journey_module, "SHORT_HOME", False)
    home_folder = tempfile.mkdtemp(prefix="zuz-j", dir="/tmp") if short_home else args.work
    journey = Journey(os.path.abspath(args.bin), args.work, session, home_folder)
    started = time.monotonic()
    signal.signal(signal.SIGALRM, stop_journey)
    signal.signal(signal.SIGTERM, stop_journey)
    # A journey through many programs names a longer budget of its own.
    signal.alarm(getattr(journey_module, "BUDGET_SECONDS", BUDGET_SECONDS))
    try:
        journey_module.run(journey)
        journey.check_logs()
        print(f"{args.name}: passed in {time.monotonic() - started:.1f} s")
        return 0
    except Exception:
        traceback.print_exc()
        shot = os.path.join(args.work, "failure.png")
        session.screenshot(shot)
        print(f"{args.name}: FAILED after {time.monotonic() - started:.1f} s; screen in {shot}")
        for program in journey.programs:
            shown = session.windows(program.pid) if program.running() else "ended"
            print(f"--- {program.log_path} (windows: {shown})\n{program.log()}")
        return 1
    finally:
        signal.alarm(0)
        journey.tear_down()
        session.stop()
        if short_home:
            shutil.rmtree(home_folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
