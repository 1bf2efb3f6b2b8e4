"""The start of the main road in the real program: Edit > Symbol, a sample symbol chosen, a line
drawn into it with the mouse, End Edit, File > Save Symbol(s) into a new library, exit. The next run's
list generator lists the symbols of the folder: the new library and its symbol are named.

The windows have no window manager around them; the places clicked are relative to each window, as
its layout puts the controls at its size under the machine's fonts."""

import os
import re
import time

from checks import expect, expect_equal
from list_generator import LIST_GENERATOR, listing_rows, write_listing
from xsession import wait_for

EDITOR = r"Zuzud32 - Library Editor.*"
SELECT = r"Zuzud32 - Create / Select Symbol"
EDITING = r"Zuzud32 - Editing Symbol \(C\).*"
SAVE = r"Save Symbol: .*"
LIBRARY = "NEWLIB.SYMBOL"
# The save window shows the library folder's path: a home of the same length everywhere.
SHORT_HOME = True

# Places inside the windows.
SELECT_FIRST_ROW, SELECT_EDIT = (40, 47), (348, 296)
# The Load Symbol(s) window opens on the first library of the folder: its first symbol, Load and Close.
LOAD = r"Load Symbol: .*"
LOAD_FIRST_ROW, LOAD_BUTTON, LOAD_CLOSE = (316, 47), (618, 200), (802, 552)
# The save window is as wide as the folder's path makes it; it is given one width before its clicks.
SAVE_SIZE = (1000, 511)
SAVE_NAME, SAVE_FIRST_ROW, SAVE_SELECTED, SAVE_CLOSE = (200, 278), (435, 47), (502, 476), (948, 488)


def choose_in_list(session, window, row, name):
    """Clicks into a list and types the entry's name, which picks it as the user's typing does."""
    session.click(window, *row)
    session.run("xdotool", "type", "--delay", "30", name)


def edit_and_save(journey, program):
    session = journey.session
    session.keys(program.wait_launcher(), "alt+e")
    editor = session.settled(session.wait_window(program.pid, EDITOR))

    journey.menu(program, editor, "alt+e", "s")
    select = session.settled(session.wait_window(program.pid, SELECT))
    choose_in_list(session, select, SELECT_FIRST_ROW, "C")
    session.click(select, *SELECT_EDIT)
    session.wait_window(program.pid, EDITING)

    # A click starts a line following the mouse, the next drops it, the third ends it; below the
    # symbol, where nothing else is.
    _, _, width, height = session.geometry(editor)
    y = height - 62
    for x in (width // 4, width // 4 + 10, width // 4 + 250):
        session.click(editor, x, y)
        time.sleep(0.2)
    session.run("xdotool", "mousemove", "--window", editor, str(width // 2), str(y - 20))

    journey.menu(program, editor, "alt+e", "e")
    session.wait_window(program.pid, r"Zuzud32 - Library Editor \(\)")

    journey.menu(program, editor, "alt+f", "Down", "Return")
    save = session.settled(session.wait_window(program.pid, SAVE))
    session.run("xdotool", "windowsize", "--sync", save, *map(str, SAVE_SIZE))
    wait_for(lambda: session.geometry(save)[2:] == SAVE_SIZE, 5, "the save window at its width")
    session.click(save, *SAVE_NAME)
    session.keys(save, "ctrl+a")
    session.type(save, "NEWLIB")
    session.keys(save, "Return")
    choose_in_list(session, save, SAVE_FIRST_ROW, "C")
    session.click(save, *SAVE_SELECTED)
    library = os.path.join(journey.home.lib_dir, LIBRARY)
    wait_for(lambda: os.path.isfile(library), 10, f"{library} to be written")
    session.click(save, *SAVE_CLOSE)
    session.wait_gone(program.pid, SAVE)
    return library


def edit_library_symbol(journey, program, name):
    """The symbol loaded into the design from the first library of the Load Symbol(s) window, then
    chosen under Edit > Symbol: the editor's window while it is under edit."""
    session = journey.session
    session.keys(program.wait_launcher(), "alt+e")
    editor = session.settled(session.wait_window(program.pid, EDITOR))
    journey.menu(program, editor, "alt+f", "Return")
    load = session.settled(session.wait_window(program.pid, LOAD))
    choose_in_list(session, load, LOAD_FIRST_ROW, name)
    wait_for(lambda: session.title(load) == f"Load Symbol: {name}", 10, f"{name} chosen to load")
    session.click(load, *LOAD_BUTTON)
    session.click(load, *LOAD_CLOSE)
    session.wait_gone(program.pid, LOAD)

    journey.menu(program, editor, "alt+e", "s")
    select = session.settled(session.wait_window(program.pid, SELECT))
    choose_in_list(session, select, SELECT_FIRST_ROW, name)
    session.click(select, *SELECT_EDIT)
    session.wait_window(program.pid, rf"Zuzud32 - Editing Symbol \({re.escape(name)}\).*")
    return editor


def list_symbols(journey, program):
    """The symbol listing of the library folder, as the list generator writes it."""
    session = journey.session
    session.keys(program.wait_launcher(), "alt+l")
    generator = session.settled(session.wait_window(program.pid, LIST_GENERATOR))
    # The modes share the top row evenly; Symbol is the third, its label just right of the middle.
    _, _, width, _ = session.geometry(generator)
    session.click(generator, width // 2 + 40, 20)
    time.sleep(0.3)
    # The used-in-part column makes the run long, which the user confirms.
    return write_listing(journey, program, generator,
                         os.path.join(journey.home.data, "JOB", "SYMBOLS.TXT"), long_run=True)


def run(journey):
    journey.require("Kvxlibed.so", "Kvxlibdc.so")
    first = journey.start_program()
    library = edit_and_save(journey, first)
    expect_equal(first.exit_from_launcher(), 0, "the exit code of the first run")
    expect(os.path.getsize(library) > 0, f"{library} is empty")

    second = journey.start_program()
    text = list_symbols(journey, second)
    # A symbol's line: name, simulation code, (used in), library; C stands in both libraries.
    rows = listing_rows(text)
    libraries = sorted(row[-1] for row in rows if row and row[0] == "C")
    expect_equal(libraries, [LIBRARY, "SYMBOLS.SYMBOL"], f"the libraries of C in the listing:\n{text}")
    expect_equal(second.exit_from_launcher(), 0, "the exit code of the second run")
