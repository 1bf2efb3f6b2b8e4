"""A legacy database converted and opened as the design: the conversion manager's database tab loads
the sample database SAMPLE.QDB of the library folder with a double-click, converts it, and saves
it as a design file of the job folder under a name of the user's. The host then starts on that
design (zuzud32 --design FILE), and the editor finds in it the database's symbol RESISTOR, its
package AXIAL400 and its part RES, none of which the sample design holds, and opens each.

The windows have no window manager around them; the places clicked are relative to each window,
as its layout puts the controls at its size under the machine's fonts."""

import os
import re
import time

from checks import expect, expect_equal
from conversion_manager import CONVERSION_MANAGER, find_anywhere
from legacy_conversion import save_dialog
from symbol_road import EDITOR, SELECT, SELECT_EDIT, SELECT_FIRST_ROW, choose_in_list
from xsession import wait_for

# The database tab's pickers show the library folder's path: a home of the same length everywhere.
SHORT_HOME = True

SAVE_DIALOG = "Zuzud32 - Save 32 bit Database File as"
PACKAGE_SELECT = r"Zuzud32 - Create / Select Package"
# The package's select window has its Edit button a row lower than the symbol's, below Lib. Padstack.
PACKAGE_EDIT = (348, 322)
PART_EDITOR = r"Zuzud32 - Edit Part"
# The sample design lacks all three.
SYMBOL, PACKAGE, PART = "RESISTOR", "AXIAL400", "RES"

# Places in the conversion manager's window, from its top left corner: the database tab, the first
# database of the file list, Start Conversion and Close.
DATABASE_TAB = (219, 19)
FIRST_DATABASE = (365, 78)
START = (71, 758)
CLOSE = (582, 758)
DOUBLE_CLICK_PAUSE = 0.6
# The part editor's list of the design's parts, 7400 and RES: its second row, which a click opens.
PART_ROW = (60, 89)


def convert_database(journey, program, target):
    session = journey.session
    session.keys(program.wait_launcher(), "alt+c")
    window = wait_for(lambda: find_anywhere(session, CONVERSION_MANAGER), 15, "the conversion manager")
    pid = session.run("xdotool", "getwindowpid", window).strip()
    session.click(window, *DATABASE_TAB)
    # The pointer is brought there first, and the double-click that loads the database follows
    # alone, past the interval in which it would count the first click in.
    session.click(window, *FIRST_DATABASE)
    time.sleep(DOUBLE_CLICK_PAUSE)
    session.run("xdotool", "click", "--repeat", "2", "--delay", "80", "1")
    session.screenshot(os.path.join(journey.folder, "1-loaded.png"))
    session.click(window, *START)
    # The question whether to save, then the Save As dialog: each the one window beside the main one.
    question = wait_for(lambda: save_dialog(session, pid, window), 15, "the question whether to save")
    session.keys(question, "alt+y")
    wait_for(lambda: session.find_window(pid, re.escape(SAVE_DIALOG)), 10, "the Save As dialog")
    dialog = wait_for(lambda: save_dialog(session, pid, window), 15, "the Save As dialog")
    session.keys(dialog, "ctrl+a")
    session.type(dialog, target)
    session.keys(dialog, "Return")
    wait_for(lambda: os.path.isfile(target), 15, f"{target} to be written")
    wait_for(lambda: save_dialog(session, pid, window) is None, 10, "the Save As dialog to close")
    session.screenshot(os.path.join(journey.folder, "2-converted.png"))
    session.click(window, *CLOSE)
    wait_for(lambda: find_anywhere(session, CONVERSION_MANAGER) is None, 10,
             "the conversion manager to close")


def open_in_editor(journey, program):
    session = journey.session
    session.keys(program.wait_launcher(), "alt+e")
    editor = session.settled(session.wait_window(program.pid, EDITOR))
    for key, select_title, edit, name, kind in (("s", SELECT, SELECT_EDIT, SYMBOL, "Symbol"),
                                                ("k", PACKAGE_SELECT, PACKAGE_EDIT, PACKAGE, "Package")):
        journey.menu(program, editor, "alt+e", key)
        select = session.settled(session.wait_window(program.pid, select_title))
        choose_in_list(session, select, SELECT_FIRST_ROW, name)
        session.click(select, *edit)
        session.wait_window(program.pid, rf"Zuzud32 - Editing {kind} \({name}\).*")
        session.screenshot(os.path.join(journey.folder, f"3-{kind.lower()}.png"))
        journey.menu(program, editor, "alt+e", "e")
        session.wait_window(program.pid, r"Zuzud32 - Library Editor \(\)")

    journey.menu(program, editor, "alt+e", "t")
    parts = session.settled(session.wait_window(program.pid, PART_EDITOR))
    session.click(parts, *PART_ROW)
    wait_for(lambda: session.title(parts).startswith(f"Part: {PART}"), 10,
             f"{PART} opened in the part editor")
    session.screenshot(os.path.join(journey.folder, "4-part.png"))
    # The design places the part, so End Edit asks whether to update a part in use; No would keep
    # it open, Yes stores it as it was opened.
    known = {wid for wid, _ in session.windows(program.pid)}
    journey.menu(program, parts, "alt+e", "e")
    session.keys(journey.wait_new_window(program, known, "the question whether to update RES"), "alt+y")
    wait_for(lambda: session.title(parts) == PART_EDITOR, 10, "the part's edit to end")
    journey.menu(program, parts, "alt+f", "e")
    session.wait_gone(program.pid, PART_EDITOR)


def run(journey):
    journey.require("Kvxconvt", "Kvxlibed.so")
    target = os.path.join(journey.home.data, "JOB", "CONVERTED.QPB")
    first = journey.start_program()
    convert_database(journey, first, target)
    with open(target, "rb") as f:
        design = f.read()
    missing = [name for name in (SYMBOL, PACKAGE, PART) if name.encode() not in design]
    expect(not missing, f"{target} lacks {missing}")
    expect_equal(first.exit_from_launcher(), 0, "the exit code of the conversion's run")

    second = journey.start_program("--design", target)
    open_in_editor(journey, second)
    expect_equal(second.exit_from_launcher(), 0, "the exit code of the design's run")
