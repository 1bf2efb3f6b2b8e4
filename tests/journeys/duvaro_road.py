"""The DUVARO samples imported in the conversion manager, then opened in the other programs: the
viewer shows the imported part RNET4 and follows it to its imported symbol RES, which it draws;
the editor loads RES from the imported symbol library into the design and opens it for editing."""

import os

from checks import expect_equal, library_entries, part_groups, part_information
from conversion_manager import import_samples
from part_road import choose_part
from symbol_road import edit_library_symbol
from viewer import PREVIEWS, VIEWER, drawn_pixels
from xsession import wait_for

# The Load Symbol(s) window shows the library folder's path: a home of the same length everywhere.
SHORT_HOME = True

PART, SYMBOL = "RNET4", "RES"


def run(journey):
    journey.require("Kvxconvt", "Kvxlibsv.so", "Kvxlibed.so")
    session = journey.session
    program = journey.start_program()
    import_samples(journey, program)
    parts = library_entries(os.path.join(journey.home.lib_dir, "DUVARO.PART"))
    expect_equal((part_information(parts[PART])[0], part_groups(parts[PART])), ("DIP8", [("R", SYMBOL)]),
                 f"the package and groups of {PART}")
    # The sample symbol library has no symbol of that name: what the viewer draws is the import's.
    expect_equal(SYMBOL in library_entries(os.path.join(journey.home.lib_dir, "SYMBOLS.SYMBOL")), False,
                 f"{SYMBOL} in the sample symbols")

    session.keys(program.wait_launcher(), "alt+v")
    viewer = session.wait_window(program.pid, VIEWER)
    wait_for(lambda: session.geometry(viewer)[2] > 600, 10, "the viewer laid out")
    choose_part(session, viewer, PART)
    for name, box in PREVIEWS.items():
        wait_for(lambda box=box: drawn_pixels(session, viewer, box) > 100, 10, f"the {name} of {PART} drawn")
    session.screenshot(os.path.join(journey.folder, "1-viewer.png"))
    session.keys(viewer, "alt+f", "x")
    session.wait_gone(program.pid, VIEWER)

    edit_library_symbol(journey, program, SYMBOL)
    session.screenshot(os.path.join(journey.folder, "2-editor.png"))
    expect_equal(program.exit_from_launcher(), 0, "the exit code")
