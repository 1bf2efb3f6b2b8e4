"""Checks of a journey; a failed one raises AssertionError with what was seen."""

import os
import time


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def expect_equal(actual, wanted, what):
    if actual != wanted:
        if isinstance(actual, dict) and isinstance(wanted, dict):
            changed = sorted(k for k in actual.keys() | wanted.keys() if actual.get(k) != wanted.get(k))
            raise AssertionError(f"{what} differs in: {changed}")
        raise AssertionError(f"{what}: {actual!r}, wanted {wanted!r}")


def stays_true(condition, seconds, describe):
    """Checks that `condition` holds now and for the next `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        if not condition():
            raise AssertionError(describe())
        if time.monotonic() > deadline:
            return
        time.sleep(0.05)


def library_files(folder):
    """The files of a folder by name, with their bytes."""
    files = {}
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            with open(path, "rb") as f:
                files[name] = f.read()
    return files
