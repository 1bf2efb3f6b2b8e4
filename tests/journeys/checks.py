"""Checks of a journey; a failed one raises AssertionError with what was seen."""

import os
import struct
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


def library_entries(path):
    """The entries of a library file by name, with their data: after the kind tag, the directory's
    position (from 0) at byte 12 and its count at 16; each entry a 16-byte name and its data's
    position (from 1) and length."""
    with open(path, "rb") as f:
        data = f.read()
    at, count = struct.unpack_from("<ii", data, 12)
    entries = {}
    for i in range(count):
        name, position, length = struct.unpack_from("<16sii", data, at + 24 * i)
        entries[name.split(b"\0", 1)[0].decode("cp1252")] = data[position - 1:position - 1 + length]
    return entries


def part_information(record):
    """A part's package and its information strings (full name, index code, simulation reference),
    from the text that follows its header in the part library."""
    package, _, information = record.split(b"\0")[1].strip().partition(b" ")
    # The strings are joined by byte 128, which is no character of theirs.
    return package.decode("cp1252"), [s.decode("cp1252") for s in information.split(b"\x80")]


def part_groups(record):
    """A part's groups as (name, symbol) pairs, in the order of the part library."""
    fields = record.split(b"\0")
    return [(field[2:].decode("cp1252"), fields[i + 1].strip().decode("cp1252"))
            for i, field in enumerate(fields) if field.startswith(b"!G") and i + 1 < len(fields)]


def part_pinout(record):
    """A part's signal pins group by group: each group's name with its pins' entries by number."""
    pinout, group = {}, None
    for field in record.split(b"\0"):
        if field.startswith(b"!G"):
            group = field[2:].decode("cp1252")
            pinout[group] = {}
        elif group is not None and field.startswith(b"#"):
            number, _, entry = field[1:].partition(b",")
            pinout[group][int(number)] = entry.decode("cp1252")
    return pinout
