"""A part's pinout edited in the viewer and the part followed through the other programs: 7400 is
browsed to in the part pane and opened with Edit, its group A's entries A and B swapped in the
pinout assignment window (entry A picked in the symbol, then pin 2 in the pin grid; entry B, then
pin 1), and saved over its entry; its alias 74HC00 is given the same swap. The search engine finds
7400 by name and 74HC00, whose gating and pinout it still shares, as its alias; the list generator
lists it. The library's other parts stay as they were.

The windows have no window manager around them; the places clicked are relative to each window,
as its layout puts the controls at its size under the machine's fonts."""

import os

from checks import expect_equal, library_entries, part_information, part_pinout
from list_generator import list_parts, part_lines
from part_road import ALIAS, PART, choose_part, find_in_search_engine
from part_update import open_update, save_update
from viewer import VIEWER
from xsession import wait_for

# The part update window's Pinout button, beside its group symbol.
PINOUT_BUTTON = (699, 375)
# In the pinout assignment window: the pin ends of the symbol's entries A and B, the rows of pins 1
# and 2 in the pin grid, and Close.
ENTRIES = {"A": (702, 184), "B": (702, 204)}
PIN_ROWS = {1: (67, 79), 2: (67, 99)}
CLOSE = (211, 714)
PINOUT_TITLE = r"Define Pinout for Group number # 1 named: A \(Smb: NAND2\)"

# Group A as the sample has it, and as the swap leaves it.
SAMPLE_GROUP_A = {1: "A", 2: "B", 3: "Y"}
SWAPPED_GROUP_A = {1: "B", 2: "A", 3: "Y"}


def swap_entries(journey, program, update, part):
    """Entry A to pin 2 and entry B to pin 1 in the pinout window of the part's first group."""
    session = journey.session
    session.click(update, *PINOUT_BUTTON)
    window = session.settled(session.wait_window(program.pid, PINOUT_TITLE))
    for entry, pin in (("A", 2), ("B", 1)):
        session.click(window, *ENTRIES[entry])
        session.click(window, *PIN_ROWS[pin])
    session.screenshot(os.path.join(journey.folder, f"{part}-pinout.png"))
    session.click(window, *CLOSE)
    session.wait_gone(program.pid, PINOUT_TITLE)


def edit_pinout(journey, program, viewer, part):
    session = journey.session
    choose_part(session, viewer, part)
    update = session.settled(open_update(session, program, viewer, part))
    swap_entries(journey, program, update, part)
    save_update(journey, program, update, part)


def run(journey):
    journey.require("Kvxlibsv.so", "Kvxlibsc.so", "Kvxlibdc.so")
    session = journey.session
    library = os.path.join(journey.home.lib_dir, "SAMPLE.PART")
    program = journey.start_program()
    session.keys(program.wait_launcher(), "alt+v")
    viewer = session.wait_window(program.pid, VIEWER)
    wait_for(lambda: session.geometry(viewer)[2] > 600, 10, "the viewer laid out")
    before = library_entries(library)
    for part in (PART, ALIAS):
        expect_equal(part_pinout(before[part])["A"], SAMPLE_GROUP_A, f"group A of {part} in the sample")

    for part in (PART, ALIAS):
        edit_pinout(journey, program, viewer, part)
    after = library_entries(library)
    for part in (PART, ALIAS):
        wanted = {**part_pinout(before[part]), "A": SWAPPED_GROUP_A}
        expect_equal(part_pinout(after[part]), wanted, f"the pinout of {part} after the edit")
        expect_equal(part_information(after[part]), part_information(before[part]),
                     f"the package and strings of {part}")
    expect_equal({k: v for k, v in after.items() if k not in (PART, ALIAS)},
                 {k: v for k, v in before.items() if k not in (PART, ALIAS)}, "the library's other parts")
    session.keys(viewer, "alt+f", "x")
    session.wait_gone(program.pid, VIEWER)

    find_in_search_engine(journey, program, library)
    text = list_parts(journey, program)
    package, information = part_information(after[PART])
    expect_equal(part_lines(text, PART), [[PART, *information], ["", package, "4", "NAND2"]],
                 f"the lines of {PART}")
    expect_equal(library_entries(library), after, "the part library after the search and the listing")
    expect_equal(program.exit_from_launcher(), 0, "the exit code")
