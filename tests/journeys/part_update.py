"""The part update window from the viewer's part pane: the sample library's first part opened with
Edit, its full name replaced through Add > Full Name, saved over its entry once the question is
answered, and opened again with what was written. The library's other entries stay as they were.

The windows have no window manager around them; the places clicked are relative to the viewer's
window, as its layout puts the controls at its size under the machine's fonts."""

import os
import time

from checks import expect, expect_equal, library_entries, part_information
from xsession import wait_for

VIEWER = "Zuzud32 - Library Viewer"
# The first row of the part pane's file list, and the part pane's Edit button.
PART_FILE = (66, 110)
EDIT_PART = (851, 97)
PART = "1N4148"
FULL_NAME = "Switching diode, edited"


def new_window(session, program, known):
    """The window of the program that opens next beside those it shows now."""
    def opened():
        for wid, _ in session.windows(program.pid):
            if wid not in known:
                return wid
        return None
    return wait_for(opened, 10, "a new window")


def others(entries):
    """The entries but the edited part's."""
    return {name: data for name, data in entries.items() if name != PART}


def open_update(session, program, viewer, part=PART):
    session.click(viewer, *EDIT_PART)
    return session.wait_window(program.pid, f"Part: {part}( .*)?")


def save_update(journey, program, update, part=PART):
    """Save, and Yes to the question whether the part is to be written over its entry."""
    session = journey.session
    known = {wid for wid, _ in session.windows(program.pid)}
    session.keys(update, "alt+s")
    question = new_window(session, program, known)
    session.screenshot(os.path.join(journey.folder, f"{part}-question.png"))
    session.keys(question, "alt+y")
    wait_for(lambda: session.find_window(program.pid, f"Part: {part}.*") is None, 10, "the window to close")


def run(journey):
    journey.require("Kvxlibsv.so")
    session = journey.session
    program = journey.start_program()
    session.keys(program.wait_launcher(), "alt+v")
    viewer = session.wait_window(program.pid, VIEWER)
    wait_for(lambda: session.geometry(viewer)[2] > 600, 10, "the viewer laid out")
    session.click(viewer, *PART_FILE)
    library = os.path.join(journey.home.lib_dir, "SAMPLE.PART")
    before = library_entries(library)
    expect(PART in before, f"the sample library holds {PART}")

    update = open_update(session, program, viewer)
    known = {wid for wid, _ in session.windows(program.pid)}
    session.keys(update, "alt+a", "f")
    box = new_window(session, program, known)
    time.sleep(0.3)
    session.keys(box, "ctrl+a")
    session.type(box, FULL_NAME)
    session.keys(box, "Return")
    wait_for(lambda: FULL_NAME in session.title(update), 10, "the caption with the new full name")

    save_update(journey, program, update)

    after = library_entries(library)
    package, information = part_information(after[PART])
    expect_equal(information[0], FULL_NAME, "the full name written")
    expect_equal(package, part_information(before[PART])[0], "the package kept")
    expect_equal(information[1:], part_information(before[PART])[1][1:], "the other strings kept")
    expect_equal(others(after), others(before), "the library's other entries")

    # The next Edit starts from what was written.
    update = open_update(session, program, viewer)
    expect(FULL_NAME in session.title(update), "the part opened again with its new full name")
    session.screenshot(os.path.join(journey.folder, "part-update.png"))
    session.keys(update, "alt+c")
    wait_for(lambda: session.find_window(program.pid, f"Part: {PART}.*") is None, 10, "Cancel to close it")
    expect_equal(library_entries(library), after, "the library after Cancel")

    session.keys(viewer, "alt+f", "x")
    session.wait_gone(program.pid, VIEWER)
    expect_equal(program.exit_from_launcher(), 0, "the exit code")
