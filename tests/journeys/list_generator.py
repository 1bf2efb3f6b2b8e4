"""The list generator from the launcher: the parts of the sample library listed into a file named in
the file dialog, the listing shown in the text viewer."""

import os

from checks import expect, expect_equal
from xsession import wait_for

LIST_GENERATOR = "Zuzud32 - Library List Generator"
FILE_DIALOG = "Zuzud32 Library List File Name:"
TEXT_VIEWER = "Zuzud32 - Text Viewer"
DONE_BOX = "Library List Generator"
# A part of the sample library as the listing gives it: name, full name and index code on one line,
# then package, group count and symbol.
SAMPLE_PART = (["R-0805", "Resistor 0805", "RES-0805", "R"], ["", "R0805", "1", "R"])


def write_listing(journey, program, generator, listing, long_run=False):
    """Start in the list generator's window, the listing's path typed into the file dialog, and the
    message that the list is made answered: the listing's text once the text viewer shows it. A
    `long_run` (the symbols' used-in-part column) is confirmed first, as the user is asked to."""
    session = journey.session
    session.keys(generator, "alt+s")
    if long_run:
        session.keys(session.wait_window(program.pid, DONE_BOX), "alt+y")
    dialog = session.wait_window(program.pid, FILE_DIALOG)
    known = {wid for wid, _ in session.windows(program.pid)}
    session.keys(dialog, "ctrl+a")
    session.type(dialog, listing)
    # Enter goes to the name field only once the completer's list of the folder has gone.
    wait_for(lambda: {wid for wid, _ in session.windows(program.pid)} == known, 10,
             "the file dialog without its completer")
    session.keys(dialog, "Return")
    session.wait_gone(program.pid, FILE_DIALOG)
    done = journey.wait_new_window(program, known, "the message that the list is made")
    expect_equal(session.title(done), DONE_BOX, "the title of the box after the run (an error box?)")
    session.keys(done, "Return")
    session.wait_window(program.pid, TEXT_VIEWER)
    expect(os.path.isfile(listing), f"no listing in {listing}")
    with open(listing, "rb") as f:
        text = f.read().decode("cp1252")
    expect(text.endswith("\r\n") and "\n" not in text.replace("\r\n", ""), "lines not ended by CR LF")
    return text


def listing_rows(text):
    """The listing's lines split into their cells, without outer blanks."""
    return [[cell.strip() for cell in row.split("\t")] for row in text.split("\r\n")]


def part_lines(text, name):
    """The two lines of a part in a parts listing: name, full name, index code and prefix, then
    package, group count and symbol."""
    rows = listing_rows(text)
    at = next((i for i, row in enumerate(rows) if row[0] == name), None)
    expect(at is not None and at + 1 < len(rows), f"{name} is not listed:\n{text}")
    return rows[at:at + 2]


def list_parts(journey, program):
    """The parts of all files of the library folder, listed from the launcher: the listing's text."""
    session = journey.session
    session.keys(program.wait_launcher(), "alt+l")
    generator = session.wait_window(program.pid, LIST_GENERATOR)
    # Parts of all files is where the window starts.
    text = write_listing(journey, program, generator,
                         os.path.join(journey.home.data, "JOB", "PARTS.TXT"))
    expect(os.path.join(journey.home.lib_dir, "SAMPLE.PART") in text, "the user's library is not named")
    return text


def run(journey):
    journey.require("Kvxlibdc.so")
    program = journey.start_program()
    text = list_parts(journey, program)
    expect_equal(part_lines(text, SAMPLE_PART[0][0]), list(SAMPLE_PART), f"the lines of {SAMPLE_PART[0][0]}")
    expect_equal(program.exit_from_launcher(), 0, "the exit code")
