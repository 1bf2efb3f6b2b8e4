"""The search engine from the launcher: a name search and an alias search on the sample libraries, a
symbol hit picked and handed to the host, and its Used by Part follow-up, which ends in the parts."""

import os
import re
import time

from checks import expect, expect_equal
from xsession import wait_for

PARTS = "Zuzud32 - Library Search Engine (PARTS)"
SYMBOLS = "Zuzud32 - Library Search Engine (SYMBOLS)"


def shot(journey, name):
    journey.session.screenshot(os.path.join(journey.folder, name + ".png"))


def search(session, window, text):
    session.keys(window, "ctrl+a")
    session.type(window, text)
    session.keys(window, "Return")


def pick_first_hit(session, window):
    """The results grid from the find field, and Enter on its first row: the double-click's pick."""
    session.keys(window, "Tab", "Tab", "Tab", "Return")


def run(journey):
    journey.require("Kvxlibsc.so")
    session = journey.session
    program = journey.start_program()
    session.keys(program.wait_launcher(), "alt+s")
    engine = session.wait_window(program.pid, re.escape(PARTS))
    known = {wid for wid, _ in session.windows(program.pid)}

    search(session, engine, "74*")
    time.sleep(0.5)
    shot(journey, "1-name-search")
    pick_first_hit(session, engine)
    time.sleep(0.5)
    shot(journey, "2-part-picked")
    # Alias (gating&pinout) on the part picked searches at once: 7400 has an alias in the samples.
    journey.menu(program, engine, "alt+c", "a")
    time.sleep(0.5)
    shot(journey, "3-alias-search")

    # Symbols: the opamp symbol picked, then the parts that use it.
    session.keys(engine, "alt+f", "Down", "Return")
    wait_for(lambda: session.title(engine) == SYMBOLS, 10, "the symbols kind")
    search(session, engine, "OPAMP")
    time.sleep(0.5)
    pick_first_hit(session, engine)
    time.sleep(0.5)
    shot(journey, "4-symbol-picked")
    session.keys(engine, "alt+c", "u")
    # The follow-up runs only on a picked hit, and ends in the parts kind.
    wait_for(lambda: session.title(engine) == PARTS, 10, "the parts kind after Used by Part")
    time.sleep(0.5)
    shot(journey, "5-used-by-part")

    fresh = [title for wid, title in session.windows(program.pid) if wid not in known]
    expect_equal(fresh, [], "windows that opened on the way (message boxes?)")
    expect(program.running(), "zuzud32 ended")
    expect_equal(program.exit_from_launcher(), 0, "the exit code")
