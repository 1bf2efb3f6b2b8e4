"""The conversion manager's library tab: the items of the sample legacy schematic, layout and part
libraries converted into 32-bit libraries of the user's library folder, each named in the Save As
dialog; then the library viewer opens the converted symbol library and draws its first symbol, and
shows the converted part library's first part with its package; the editor loads a converted
symbol into the design and opens it for editing."""

import os
import struct

from checks import expect, expect_equal, library_entries
from conversion_manager import CONVERSION_MANAGER, find_anywhere, steady_picture, wait_idle
from symbol_road import edit_library_symbol
from viewer import PART_FILE, PREVIEWS, VIEWER, drawn_pixels
from xsession import wait_for

SHORT_HOME = True

# Places in the conversion manager's window, from its top left corner: a kind in the tree, the
# first legacy file, the first two items and Convert.
KINDS = {"part": (119, 62), "schematic": (119, 76), "layout": (119, 90)}
FIRST_FILE = (380, 277)
ITEMS = ((40, 459), (40, 473))
CONVERT = (57, 758)
CLOSE = (582, 758)
# The Database Conversion tab, which is never pointed at here: it is greyed while a conversion runs.
IDLE_TAB = (150, 10, 120, 18)
# The viewer's symbol pane: its first library file.
SYMBOL_FILE = (66, 311)

CONVERSIONS = (("schematic", "LEGACY.SYMBOL", {"NAND2", "RESISTOR"}),
               ("layout", "LEGACY.PACKAGE", None),
               ("part", "LEGACY.PART", {"7400", "RES"}))


def save_dialog(session, pid, window):
    """The conversion manager's one window beside its main window: the Save As dialog."""
    others = [wid for wid, _ in session.windows(pid) if wid != window]
    return others[0] if others else None


def convert(journey, pid, window, kind, target):
    session = journey.session
    session.click(window, *KINDS[kind])
    session.click(window, *FIRST_FILE)
    session.click(window, *ITEMS[0])
    session.run("xdotool", "keydown", "shift")
    session.click(window, *ITEMS[1])
    session.run("xdotool", "keyup", "shift")
    session.click(window, *CONVERT)
    # The Save As dialog proposes a name in the current folder: a full path goes where it says.
    dialog = wait_for(lambda: save_dialog(session, pid, window), 10, f"the Save As dialog for {kind}")
    library = os.path.join(journey.home.lib_dir, target)
    session.type(dialog, library)
    session.keys(dialog, "Return")
    wait_for(lambda: os.path.isfile(library), 10, f"{target}")
    wait_for(lambda: save_dialog(session, pid, window) is None, 10, "the Save As dialog to close")
    return library


def entry_count(library):
    """How many entries the library holds so far; -1 while its directory is not yet written."""
    try:
        return len(library_entries(library))
    except (OSError, struct.error, UnicodeDecodeError):
        return -1


def run(journey):
    journey.require("Kvxconvt", "Kvxlibsv.so", "Kvxlibed.so")
    session = journey.session
    program = journey.start_program()
    session.keys(program.wait_launcher(), "alt+c")
    window = wait_for(lambda: find_anywhere(session, CONVERSION_MANAGER), 15, "the conversion manager")
    pid = session.run("xdotool", "getwindowpid", window).strip()
    session.settled(window)
    idle = steady_picture(session, window, IDLE_TAB, "the conversion manager drawn")
    for kind, target, names in CONVERSIONS:
        library = convert(journey, pid, window, kind, target)
        # The library exists from its first write on: wait for both items, not just the file.
        wait_for(lambda: entry_count(library) == 2, 10, f"the items of {target}")
        wait_idle(session, window, IDLE_TAB, idle)
        entries = library_entries(library)
        expect(len(entries) == 2, f"{target} holds {sorted(entries)}")
        if names is not None:
            expect_equal(set(entries), names, f"the items of {target}")
    session.screenshot(os.path.join(journey.folder, "library_tab.png"))
    session.click(window, *CLOSE)
    wait_for(lambda: find_anywhere(session, CONVERSION_MANAGER) is None, 10, "the conversion manager to close")

    session.keys(program.wait_launcher(), "alt+v")
    viewer = session.wait_window(program.pid, VIEWER)
    wait_for(lambda: session.geometry(viewer)[2] > 600, 10, "the viewer laid out")
    session.click(viewer, *SYMBOL_FILE)
    wait_for(lambda: drawn_pixels(session, viewer, PREVIEWS["symbol"]) > 200, 10, "the converted symbol drawn")
    # The converted part library comes first in the part pane; its first part's package is drawn.
    session.click(viewer, *PART_FILE)
    wait_for(lambda: drawn_pixels(session, viewer, PREVIEWS["package"]) > 200, 10, "the converted part's package")
    session.screenshot(os.path.join(journey.folder, "viewer.png"))
    session.keys(viewer, "alt+f", "x")
    session.wait_gone(program.pid, VIEWER)

    # The converted symbol library comes first in the editor's Load Symbol(s) window; RESISTOR is
    # none of the sample symbols.
    edit_library_symbol(journey, program, "RESISTOR")
    session.screenshot(os.path.join(journey.folder, "editor.png"))
    expect_equal(program.exit_from_launcher(), 0, "the exit code")
