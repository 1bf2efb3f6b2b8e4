"""The README's tour from an empty home, step by step and in its own words: a symbol, a package and a
part made with the wizards, each saved alone into MYLIB, the part listed, MYLIB.PART added to the
search sequence and the part found, then seen in the viewer; then the DUVARO samples imported, a
legacy library and the legacy database converted, which leave the starter libraries as they were.
The files are checked after each step."""

import os
import re
import time

from checks import (expect, expect_equal, library_entries, part_groups, part_information, part_pinout,
                    stays_true)
from conversion_manager import CONVERSION_MANAGER, STARTER_LIBRARIES, find_anywhere, import_samples
from database_road import convert_database
from legacy_conversion import CLOSE as CONVERTER_CLOSE, convert, entry_count
from list_generator import list_parts, part_lines
from search_engine import PARTS, pick_first_hit, search
from symbol_road import EDITOR, SAVE_CLOSE, SAVE_FIRST_ROW, SAVE_NAME, SAVE_SELECTED, SAVE_SIZE
from viewer import PART_FILE, PREVIEWS, VIEWER, drawn_pixels
from xsession import wait_for

# The save windows show the library folder's path: a home of the same length everywhere.
SHORT_HOME = True
# The tour goes through every program: longer than one program's journey.
BUDGET_SECONDS = 150

SYMBOL, PACKAGE, PART = "MYINV", "MYDIP8", "MYPART"
HEADER = f"{PART},U,{PACKAGE},1,{SYMBOL}"

# Places inside the windows, from their top left corners.
AUTO = {"Symbol": (499, 78), "Package": (499, 104)}
SYMBOL_WIZARD = "Symbol Autocreate"
SYMBOL_ENTRIES, SYMBOL_ORIENTATION, SYMBOL_NEXT = (546, 130), (448, 243), (839, 608)
SYMBOL_ENTRY_NAMES = ((114, 79), (114, 99))
PACKAGE_WIZARD = "Package AutoCreate"
PACKAGE_PINS, PACKAGE_NEXT = (493, 67), (779, 527)
# Pin-to-pin distance (p), pitch between the rows (q), length (l) and width (b) of the outline.
PACKAGE_SIZES = (((435, 39), "0.1"), ((435, 61), "0.3"), ((447, 89), "0.4"), ((447, 116), "0.25"))
PADSTACK_ACCEPT = (104, 655)
PART_EDITOR = r"Zuzud32 - Edit Part|Part: .*"
PART_PINOUT = (977, 455)
PINOUT = r"Define Pinout for Group .*"
# Entry A's end and pad 1, entry Y's end and pad 8; then Close.
PINOUT_CLICKS = ((687, 184), (717, 513), (800, 184), (769, 563))
PINOUT_CLOSE = (210, 714)
SAVE_TITLES = {"Symbol": r"Save Symbol: .*", "Package": r"Save Package: .*", "Part": r"Save Part: .*"}
# The part save window at the same size: the library name, the first part, Save Sel. and Close.
PART_SAVE = ((144, 278), (323, 47), (335, 475), (949, 488))


def shot(journey, name):
    journey.session.screenshot(os.path.join(journey.folder, name + ".png"))


def new_window(journey, program, known, title):
    session = journey.session
    wid = wait_for(lambda: next((w for w, t in session.windows(program.pid)
                                 if w not in known and re.fullmatch(title, t)), None), 15, title)
    return session.settled(wid)


def known_windows(journey, program):
    return {wid for wid, _ in journey.session.windows(program.pid)}


def end_edit(journey, program, editor):
    journey.menu(program, editor, "alt+e", "e")
    journey.session.wait_window(program.pid, r"Zuzud32 - Library Editor \(\)")


def auto_create(journey, program, editor, kind, name, key):
    """Edit > Symbol or Package, the name typed under New and Auto: the wizard's window."""
    session = journey.session
    journey.menu(program, editor, "alt+e", key)
    select = session.settled(session.wait_window(program.pid, rf"Zuzud32 - Create / Select {kind}"))
    session.type(select, name)
    known = known_windows(journey, program)
    session.click(select, *AUTO[kind])
    return known


def make_symbol(journey, program, editor):
    session = journey.session
    known = auto_create(journey, program, editor, "Symbol", SYMBOL, "s")
    wizard = new_window(journey, program, known, SYMBOL_WIZARD)
    session.click(wizard, *SYMBOL_ENTRIES)
    session.keys(wizard, "ctrl+a")
    session.type(wizard, "2")
    # The orientation's list, and the first choice that starts with L: Left/Right.
    known = known_windows(journey, program)
    session.click(wizard, *SYMBOL_ORIENTATION)
    journey.wait_new_window(program, known, "the list of orientations")
    session.run("xdotool", "type", "--delay", "50", "L")
    session.run("xdotool", "key", "Return")
    shot(journey, "1-symbol-style")
    session.click(wizard, *SYMBOL_NEXT)
    time.sleep(0.3)
    for at, entry in zip(SYMBOL_ENTRY_NAMES, "AY"):
        session.click(wizard, *at)
        session.type(wizard, entry)
        session.keys(wizard, "Return")
    session.click(wizard, *SYMBOL_NEXT)
    time.sleep(0.3)
    shot(journey, "2-symbol-preview")
    session.click(wizard, *SYMBOL_NEXT)  # Finish >>
    session.wait_window(program.pid, rf"Zuzud32 - Editing Symbol \({SYMBOL}\).*")
    end_edit(journey, program, editor)


def make_package(journey, program, editor):
    session = journey.session
    known = auto_create(journey, program, editor, "Package", PACKAGE, "k")
    wizard = new_window(journey, program, known, PACKAGE_WIZARD)
    session.click(wizard, *PACKAGE_PINS)
    session.type(wizard, "8")
    session.click(wizard, *PACKAGE_NEXT)
    time.sleep(0.3)
    for at, value in PACKAGE_SIZES:
        session.click(wizard, *at)
        session.keys(wizard, "ctrl+a")
        session.type(wizard, value)
    shot(journey, "3-package-sizes")
    known = known_windows(journey, program)
    session.click(wizard, *PACKAGE_NEXT)
    padstack = journey.wait_new_window(program, known, "the padstack window")
    session.settled(padstack)
    session.click(padstack, *PADSTACK_ACCEPT)
    wait_for(lambda: padstack not in known_windows(journey, program), 10, "the padstack window to close")
    session.click(wizard, *PACKAGE_NEXT)  # past the pad list
    time.sleep(0.3)
    shot(journey, "4-package-preview")
    session.click(wizard, *PACKAGE_NEXT)  # Finish
    session.wait_window(program.pid, rf"Zuzud32 - Editing Package \({PACKAGE}\).*")
    end_edit(journey, program, editor)


def make_part(journey, program, editor):
    session = journey.session
    journey.menu(program, editor, "alt+e", "t")
    part = session.settled(session.wait_window(program.pid, PART_EDITOR))
    known = known_windows(journey, program)
    journey.menu(program, part, "alt+f", "Return")  # New
    header = journey.wait_new_window(program, known | {part}, "the header box")
    session.type(header, HEADER)
    session.keys(header, "Return")
    wait_for(lambda: session.title(part) == f"Part: {PART}", 10, "the part under edit")
    known = known_windows(journey, program)
    session.click(part, *PART_PINOUT)
    pinout = new_window(journey, program, known, PINOUT)
    for at in PINOUT_CLICKS:
        session.click(pinout, *at)
        time.sleep(0.3)
    shot(journey, "5-pinout")
    session.click(pinout, *PINOUT_CLOSE)
    session.wait_gone(program.pid, PINOUT)
    journey.menu(program, part, "alt+e", "e")  # End Edit
    wait_for(lambda: session.title(part) == "Zuzud32 - Edit Part", 10, "the part's edit to end")
    journey.menu(program, part, "alt+f", "Up", "Return")  # Exit
    session.wait_gone(program.pid, PART_EDITOR)


def save_alone(journey, program, editor, kind, downs, name):
    """File > Save <kind>(s), MYLIB typed as the library, the element chosen and Save Sel.: the library."""
    session = journey.session
    journey.menu(program, editor, "alt+f", *(["Down"] * downs), "Return")
    save = session.settled(session.wait_window(program.pid, SAVE_TITLES[kind]))
    session.run("xdotool", "windowsize", "--sync", save, *map(str, SAVE_SIZE))
    wait_for(lambda: session.geometry(save)[2:] == SAVE_SIZE, 5, "the save window at its width")
    places = PART_SAVE if kind == "Part" else (SAVE_NAME, SAVE_FIRST_ROW, SAVE_SELECTED, SAVE_CLOSE)
    name_field, first_row, save_selected, close = places
    session.click(save, *name_field)
    session.keys(save, "ctrl+a")
    session.type(save, "MYLIB")
    session.keys(save, "Return")
    # The first entry starts marked; a click on another marks that one alone.
    session.click(save, *first_row)
    session.run("xdotool", "type", "--delay", "30", name)
    wait_for(lambda: name in session.title(save), 5, f"{name} chosen")
    shot(journey, f"6-save-{kind.lower()}")
    session.click(save, *save_selected)
    extension = {"Symbol": "SYMBOL", "Package": "PACKAGE", "Part": "PART"}[kind]
    library = os.path.join(journey.home.lib_dir, f"MYLIB.{extension}")
    wait_for(lambda: entry_count(library) > 0, 10, f"{library} to be written")
    session.click(save, *close)
    session.wait_gone(program.pid, SAVE_TITLES[kind])
    expect_equal(sorted(library_entries(library)), [name], f"the elements of MYLIB.{extension}")
    return library


def add_to_search_sequence(journey, library):
    """The line the README gives: the next number of the [DEVLIBS] section, = and the file."""
    with open(journey.home.ini_file, "rb") as f:
        text = f.read().decode("cp1252")
    head, _, rest = text.partition("[DEVLIBS]\r\n")
    section, bracket, tail = rest.partition("[")
    numbers = [int(line.split("=")[0]) for line in section.split("\r\n") if "=" in line]
    section = section.rstrip("\r\n") + f"\r\n{max(numbers) + 1}={library}\r\n\r\n"
    with open(journey.home.ini_file, "wb") as f:
        f.write((head + "[DEVLIBS]\r\n" + section + bracket + tail).encode("cp1252"))


def find_part(journey, program, library):
    """The search engine open before MYLIB.PART is in the search sequence finds nothing; once the
    line is added and Refresh All has it read the settings again, it finds the part."""
    session = journey.session
    session.keys(program.wait_launcher(), "alt+s")
    engine = session.wait_window(program.pid, re.escape(PARTS))
    search(session, engine, "MYP*")
    time.sleep(0.5)
    pick_first_hit(session, engine)
    stays_true(lambda: not program.host_requests(), 1,
               lambda: f"a hit outside the search sequence: {program.host_requests()}")
    session.keys(engine, "shift+Tab", "shift+Tab", "shift+Tab")  # back to the find field

    add_to_search_sequence(journey, "MYLIB.PART")
    journey.menu(program, program.wait_launcher(), "alt+w", "f")  # Refresh All
    time.sleep(0.5)
    search(session, engine, "MYP*")
    time.sleep(0.5)
    shot(journey, "8-search")
    pick_first_hit(session, engine)
    program.wait_host_request(f"KVXLIBSC: {PART},{library}")
    shot(journey, "9-hit-in-note")
    journey.menu(program, engine, "alt+f", "e")
    session.wait_gone(program.pid, re.escape(PARTS))


def see_in_viewer(journey, program):
    """MYLIB.PART is the first part library of the folder: its part and what it uses are drawn."""
    session = journey.session
    session.keys(program.wait_launcher(), "alt+v")
    viewer = session.wait_window(program.pid, VIEWER)
    wait_for(lambda: session.geometry(viewer)[2] > 600, 10, "the viewer laid out")
    session.click(viewer, *PART_FILE)
    for name, box in PREVIEWS.items():
        wait_for(lambda box=box: drawn_pixels(session, viewer, box) > 100, 10, f"the {name} of {PART} drawn")
    shot(journey, "10-viewer")
    session.keys(viewer, "alt+f", "x")
    session.wait_gone(program.pid, VIEWER)


def starter_libraries(journey):
    return {name: library_entries(os.path.join(journey.home.lib_dir, name)) for name in STARTER_LIBRARIES}


def convert_legacy_parts(journey, program):
    session = journey.session
    session.keys(program.wait_launcher(), "alt+c")
    window = wait_for(lambda: find_anywhere(session, CONVERSION_MANAGER), 15, "the conversion manager")
    pid = session.run("xdotool", "getwindowpid", window).strip()
    library = convert(journey, pid, window, "part", "LEGACY.PART")
    wait_for(lambda: entry_count(library) == 2, 10, "the items of LEGACY.PART")
    shot(journey, "11-legacy")
    session.click(window, *CONVERTER_CLOSE)
    wait_for(lambda: find_anywhere(session, CONVERSION_MANAGER) is None, 10, "the conversion manager to close")


def run(journey):
    journey.require("Kvxlibed.so", "Kvxlibsv.so", "Kvxlibsc.so", "Kvxlibdc.so", "Kvxconvt")
    session = journey.session
    lib = journey.home.lib_dir
    program = journey.start_program()
    session.keys(program.wait_launcher(), "alt+e")
    editor = session.settled(session.wait_window(program.pid, EDITOR))
    starters = starter_libraries(journey)

    make_symbol(journey, program, editor)
    make_package(journey, program, editor)
    make_part(journey, program, editor)
    symbols = save_alone(journey, program, editor, "Symbol", 1, SYMBOL)
    packages = save_alone(journey, program, editor, "Package", 3, PACKAGE)
    parts = save_alone(journey, program, editor, "Part", 5, PART)
    record = library_entries(parts)[PART]
    expect_equal((part_information(record)[0], part_groups(record)), (PACKAGE, [("1", SYMBOL)]),
                 f"the package and groups of {PART}")
    expect_equal(sorted(part_pinout(record)["1"].values()), ["A", "Y"], f"the pinout of {PART}")
    expect(len(library_entries(symbols)[SYMBOL]) > 0 and len(library_entries(packages)[PACKAGE]) > 0,
           "an empty element saved")
    journey.menu(program, editor, "alt+f", "x")
    session.wait_gone(program.pid, EDITOR)

    text = list_parts(journey, program)
    rows = part_lines(text, PART)
    expect_equal(rows[1][1:], [PACKAGE, "1", SYMBOL], f"the listing's line of {PART}")
    expect(parts in text, f"the listing does not name {parts}")

    find_part(journey, program, parts)
    see_in_viewer(journey, program)

    import_samples(journey, program)
    convert_legacy_parts(journey, program)
    design = os.path.join(journey.home.data, "JOB", "CONVERTED.QPB")
    convert_database(journey, program, design)
    expect(os.path.getsize(design) > 0, f"{design} is empty")
    expect_equal(starter_libraries(journey), starters, "the starter libraries after the tour")
    for name, holds in (("DUVARO.PART", {"7400", "RNET4"}), ("LEGACY.PART", {"7400", "RES"})):
        expect_equal(set(library_entries(os.path.join(lib, name))), holds, f"the parts of {name}")
    expect_equal(program.exit_from_launcher(), 0, "the exit code")
