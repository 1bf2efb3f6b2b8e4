"""One part through three programs: in the viewer the sample part 7400 is typed, its groups listed
and its symbol and package drawn; the search engine finds it by name and finds its alias 74HC00 by
gating and pinout, each hit picked and handed to the host; the list generator lists it as the part
library holds it. No program changes the library on the way."""

import os
import re
import time

from checks import expect, expect_equal, library_entries, part_groups, part_information
from list_generator import list_parts, part_lines
from search_engine import PARTS, pick_first_hit, search
from viewer import PART_FILE, PREVIEWS, VIEWER, drawn_pixels
from xsession import wait_for

PART, ALIAS = "7400", "74HC00"
# The first row of the part pane's element list.
FIRST_PART = (330, 90)
# The group grid below its heading and first row (left, top, width, height): blank but for the
# part's further groups.
FURTHER_GROUPS = (550, 124, 215, 60)
# Where a fifth group would stand: 7400 has four.
FIFTH_GROUP = (552, 188, 200, 10)


def choose_part(session, viewer, name):
    """The sample part library in the viewer's part pane, and a click on its first part, then the
    part's name typed, as a user looks a part up in a long list."""
    session.click(viewer, *PART_FILE)
    session.click(viewer, *FIRST_PART)
    session.run("xdotool", "type", "--delay", "30", name)


def browse_in_viewer(journey, program):
    session = journey.session
    session.keys(program.wait_launcher(), "alt+v")
    viewer = session.wait_window(program.pid, VIEWER)
    wait_for(lambda: session.geometry(viewer)[2] > 600, 10, "the viewer laid out")
    choose_part(session, viewer, PART)
    # Choosing the part lists its groups and shows the symbol of its first group and its package.
    for name, box in {**PREVIEWS, "further groups": FURTHER_GROUPS}.items():
        wait_for(lambda box=box: drawn_pixels(session, viewer, box) > 200, 10, f"the {name} drawn")
    session.screenshot(os.path.join(journey.folder, "1-viewer.png"))
    expect(drawn_pixels(session, viewer, FIFTH_GROUP) < 5, "a fifth group is listed: another part is shown")
    expect_equal(len(session.windows(program.pid)), 2, "windows beside the launcher and the viewer")
    journey.menu(program, viewer, "alt+f", "x")
    session.wait_gone(program.pid, VIEWER)


def find_in_search_engine(journey, program, library):
    session = journey.session
    session.keys(program.wait_launcher(), "alt+s")
    engine = session.wait_window(program.pid, re.escape(PARTS))
    search(session, engine, PART)
    pick_first_hit(session, engine)
    program.wait_host_request(f"KVXLIBSC: {PART},{library}")
    # The Alias follow-up on the picked part lists the parts of its pinout and gating, and leaves
    # the keyboard in the results: Enter picks the first.
    journey.menu(program, engine, "alt+c", "a")
    time.sleep(0.5)
    session.keys(engine, "Return")
    program.wait_host_request(f"KVXLIBSC: {ALIAS},{library}")
    expect_equal(len(program.host_requests()), 2, f"the hits handed to the host: {program.host_requests()}")
    session.screenshot(os.path.join(journey.folder, "2-alias.png"))
    journey.menu(program, engine, "alt+f", "e")
    session.wait_gone(program.pid, re.escape(PARTS))


def run(journey):
    journey.require("Kvxlibsv.so", "Kvxlibsc.so", "Kvxlibdc.so")
    library = os.path.join(journey.home.lib_dir, "SAMPLE.PART")
    program = journey.start_program()
    program.wait_launcher()
    before = library_entries(library)
    package, information = part_information(before[PART])
    groups = part_groups(before[PART])
    expect_equal((package, [symbol for _, symbol in groups]), ("DIP14", ["NAND2"] * 4),
                 f"the package and group symbols of {PART} in the sample")

    browse_in_viewer(journey, program)
    find_in_search_engine(journey, program, library)
    text = list_parts(journey, program)
    expect_equal(part_lines(text, PART), [[PART, *information], ["", package, str(len(groups)), "NAND2"]],
                 f"the lines of {PART}")
    expect_equal(library_entries(library), before, "the part library after the journey")
    expect_equal(program.exit_from_launcher(), 0, "the exit code")
