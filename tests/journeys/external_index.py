"""A part library rewritten from an edited template and given external index codes, then searched:
in the viewer's File menu Create Template Files writes the template of the sample part library, the
user edits the line of 7400, and Update Part Library rewrites that part; Associate External Index
Codes with SAMPLE.EID gives each part the code of the first record whose part name holds its own,
and writes the codes into the library. The search engine then finds 7400 by its new full name and
L-AXIAL, which had no code, by the one it was given."""

import os
import re
import time

from checks import expect, expect_equal, library_entries, part_information
from search_engine import PARTS, pick_first_hit, search
from viewer import VIEWER
from xsession import Timeout, wait_for

# The external index window shows the database's path, which wraps by its length: a home of the
# same length everywhere.
SHORT_HOME = True

CREATE = "Creating Part Library Update Template"
TEMPLATE_DIALOG = "Template File Name:"
TEXT_VIEWER = "Zuzud32 - Text Viewer"
UPDATE = "Executing Mass Part Library Update"
SELECT_DIALOG = "Select Template file"
ASSOCIATE = r"Part\(s\) External Index Code Update"
EID_DIALOG = "External Information Database Files"
ASSOCIATE_BOX = "Association of External Index Codes"
UPDATE_BOX = "Update of External Index Codes"

# The template's line of 7400 as the user writes it: name, blank, full name | code | reference.
EDITED = ("7400", ["Quad NAND gate, journey", "IC-7400-J", "X7400J"])
# A part without a code in the sample, and the code its record in SAMPLE.EID has.
UNCODED = ("L-AXIAL", "IND-AX400")

# Places in the windows: the first library of a file list and the buttons, from the window's left
# and, for the row of buttons, from its bottom.
CREATE_LIBRARY, BUTTON_ROW_FROM_BOTTOM = (60, 68), 45
CREATE_BUTTON, CLOSE_BUTTON = 50, 140
SELECT_BUTTON, UPDATE_BUTTON, UPDATE_CLOSE = 50, 136, 222
AUTOMATIC, OPEN_EID = (28, 47), (60, 115)
# Below the database's path, in two lines.
ASSOCIATE_FIELD, ASSOCIATE_LIBRARY = (138, 218), (60, 304)
ASSOCIATE_ALL, ASSOCIATE_UPDATE = (326, 507), (627, 519)


def click_button(session, window, x):
    _, _, _, height = session.geometry(session.settled(window))
    session.click(window, x, height - BUTTON_ROW_FROM_BOTTOM)


def name_file(journey, program, title, path=None):
    """Answers a file dialog: the path typed (or the name it offers taken) and Enter. The completer
    lists a file that is there; Enter then takes its entry, or the dialog's name when it has gone."""
    session = journey.session
    dialog = session.wait_window(program.pid, title)
    if path is not None:
        session.keys(dialog, "ctrl+a")
        session.type(dialog, path)
    for _ in range(2):
        time.sleep(0.3)
        session.keys(dialog, "Return")
        try:
            session.wait_gone(program.pid, title, timeout=3)
            return
        except AssertionError:
            pass
    session.wait_gone(program.pid, title, timeout=1)


def confirm(journey, program, title):
    session = journey.session
    session.keys(session.wait_window(program.pid, title), "alt+y")
    session.wait_gone(program.pid, title)


def changed(path, before):
    """The library's entries once the file holds something else than `before` and has stopped
    changing: a run saves its parts one after another."""
    last = [before]

    def settled():
        now = library_entries(path)
        done = now != before and now == last[0]
        last[0] = now
        return now if done else None
    return wait_for(settled, 10, f"{path} to be rewritten", step=0.3)


def write_template(journey, program, viewer, library):
    session = journey.session
    journey.menu(program, viewer, "alt+f", "c")
    window = session.wait_window(program.pid, CREATE)
    session.click(window, *CREATE_LIBRARY)
    click_button(session, window, CREATE_BUTTON)
    name_file(journey, program, TEMPLATE_DIALOG)
    # The template opens in the text viewer once it is written.
    session.wait_window(program.pid, TEXT_VIEWER)
    template = os.path.join(journey.home.lib_dir, "SAMPLE.txt")
    with open(template, "rb") as f:
        lines = f.read().decode("cp1252").split("\r\n")
    click_button(session, window, CLOSE_BUTTON)
    session.wait_gone(program.pid, CREATE)
    return template, lines


def update_from_template(journey, program, viewer, template, library, before):
    """Update clicked until the run has begun to rewrite the library. The window enables Update
    once the file dialog has returned, a moment after it has gone from the screen; a click that
    comes before is lost, as a user's would be, and the user clicks again. Once a run has begun,
    Update is disabled and a further click does nothing."""
    session = journey.session
    journey.menu(program, viewer, "alt+f", "u")
    window = session.wait_window(program.pid, UPDATE)
    click_button(session, window, SELECT_BUTTON)
    name_file(journey, program, SELECT_DIALOG, template)
    for _ in range(3):
        click_button(session, window, UPDATE_BUTTON)
        try:
            wait_for(lambda: library_entries(library) != before, 3, "the update to begin", step=0.1)
            break
        except Timeout:
            pass
    return window


def associate(journey, program, viewer):
    session = journey.session
    journey.menu(program, viewer, "alt+f", "a")
    window = session.wait_window(program.pid, ASSOCIATE)
    session.click(window, *AUTOMATIC)
    session.click(window, *OPEN_EID)
    name_file(journey, program, EID_DIALOG, os.path.join(journey.home.lib_dir, "SAMPLE.EID"))
    # The fields of the table Device: Code, then PartName.
    open_field_list(journey, program, window)
    session.run("xdotool", "key", "--delay", "80", "Down", "Return")
    session.click(window, *ASSOCIATE_LIBRARY)
    session.click(window, *ASSOCIATE_ALL)
    confirm(journey, program, ASSOCIATE_BOX)
    session.screenshot(os.path.join(journey.folder, "2-associated.png"))
    session.click(window, *ASSOCIATE_UPDATE)
    confirm(journey, program, UPDATE_BOX)
    return window


def open_field_list(journey, program, window):
    """Clicks the field box until its list shows. A click that comes while the window is still
    busy with the database it has just opened can be lost, as a user's would be; the user then
    clicks again."""
    session = journey.session
    known = {wid for wid, _ in session.windows(program.pid)}

    def shown():
        return next((wid for wid, _ in session.windows(program.pid) if wid not in known), None)
    for _ in range(3):
        session.click(window, *ASSOCIATE_FIELD)
        try:
            return wait_for(shown, 5, "the list of the database's fields")
        except Timeout:
            pass
    return wait_for(shown, 15, "the list of the database's fields")


def find(journey, program, engine, context_keys, text, wanted):
    journey.menu(program, engine, "alt+c", *context_keys)
    search(journey.session, engine, text)
    pick_first_hit(journey.session, engine)
    program.wait_host_request(wanted)


def run(journey):
    journey.require("Kvxlibsv.so", "Kvxlibsc.so")
    session = journey.session
    library = os.path.join(journey.home.lib_dir, "SAMPLE.PART")
    program = journey.start_program()
    session.keys(program.wait_launcher(), "alt+v")
    viewer = session.wait_window(program.pid, VIEWER)
    sample = library_entries(library)

    template, lines = write_template(journey, program, viewer, library)
    expect(f"library:{library}" in lines, f"the template names another library:\n{lines}")
    listed = [line for line in lines if line and not line.startswith(("/", "library:"))]
    expect_equal(listed, sorted(sample), "the parts of the template")
    name, values = EDITED
    lines[lines.index(name)] = f"{name} {'|'.join(values)}"
    with open(template, "wb") as f:
        f.write("\r\n".join(lines).encode("cp1252"))

    window = update_from_template(journey, program, viewer, template, library, sample)
    updated = changed(library, sample)
    session.screenshot(os.path.join(journey.folder, "1-updated.png"))
    expect_equal(part_information(updated[name]), (part_information(sample[name])[0], values),
                 f"the package and strings of {name} after the update")
    expect_equal({k: v for k, v in updated.items() if k != name},
                 {k: v for k, v in sample.items() if k != name}, "the other parts after the update")
    click_button(session, window, UPDATE_CLOSE)
    session.wait_gone(program.pid, UPDATE)

    associate(journey, program, viewer)
    coded = changed(library, updated)
    uncoded, code = UNCODED
    expect_equal(part_information(sample[uncoded])[1][1:], [], f"the code of {uncoded} in the sample")
    expect_equal(part_information(coded[uncoded])[1][1], code, f"the code of {uncoded} after the association")
    # The full name and the simulation reference of the update stay; 7400 takes the code of the
    # first record that holds its name (SN7400N).
    expect_equal(part_information(coded[name])[1], [values[0], "IC-7400", values[2]],
                 f"the strings of {name} after the association")

    session.keys(program.wait_launcher(), "alt+s")
    engine = session.wait_window(program.pid, re.escape(PARTS))
    find(journey, program, engine, ["f"], values[0], f"KVXLIBSC: {name},{library}")
    # E stands for Element Code first and External Index Code second: the second press and Enter.
    find(journey, program, engine, ["e", "e", "Return"], code, f"KVXLIBSC: {uncoded},{library}")
    session.screenshot(os.path.join(journey.folder, "3-found-by-code.png"))
    expect_equal(len(program.host_requests()), 2, f"the hits handed to the host: {program.host_requests()}")
    expect_equal(program.exit_from_launcher(), 0, "the exit code")
    expect_equal(library_entries(library), coded, "the part library after the exit")
