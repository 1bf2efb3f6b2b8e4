"""The conversion manager from the launcher: its three tabs shown, the three DUVARO sample libraries
imported on its DUVARO tab into 32-bit libraries of the user's library folder, and closed."""

import os

from checks import expect, library_entries
from xsession import wait_for

CONVERSION_MANAGER = "Zuzud32- Conversion Manager"
# Each sample with the library proposed for it and the elements it holds. None of the libraries is
# one of the starter libraries, which the import leaves as they are.
SAMPLES = (("DUVARO.TDV", "DUVARO.PART", {"7400", "RNET4"}),
           ("DUVARO.TSS", "DUVARO.SYMBOL", {"NAND2", "RES"}),
           ("DUVARO.TSL", "DUVARO.PACKAGE", {"DIP14", "DIP8", "SOT23"}))
STARTER_LIBRARIES = ("SAMPLE.PART", "SYMBOLS.SYMBOL", "PACKAGES.PACKAGE", "PADSTACK.PADSTACK")

# Places in the window, from its top left corner: the DUVARO tab, the three library types, the
# first input file, and Convert.
DUVARO_TAB = (369, 19)
LIBRARY_TYPES = ((36, 79), (97, 79), (179, 79))
FIRST_INPUT_FILE = (70, 395)
CONVERT = (56, 690)
CLOSE = (582, 690)


def find_anywhere(session, title):
    """The conversion manager is a process of its own: its window is found by title alone."""
    out = session.run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$", check=False)
    ids = out.split()
    return ids[0] if ids else None


def import_samples(journey, program):
    """The three DUVARO samples imported and the conversion manager closed."""
    session = journey.session
    session.keys(program.wait_launcher(), "alt+c")
    window = wait_for(lambda: find_anywhere(session, CONVERSION_MANAGER), 15, "the conversion manager")
    pid = session.run("xdotool", "getwindowpid", window).strip()
    session.screenshot(os.path.join(journey.folder, "library_tab.png"))
    session.keys(window, "ctrl+Tab")
    session.screenshot(os.path.join(journey.folder, "database_tab.png"))

    session.click(window, *DUVARO_TAB)
    for kind, (source, target, names) in enumerate(SAMPLES):
        session.click(window, *LIBRARY_TYPES[kind])
        session.click(window, *FIRST_INPUT_FILE)
        session.click(window, *CONVERT)
        library = os.path.join(journey.home.lib_dir, target)
        wait_for(lambda: os.path.isfile(library) and names <= set(library_entries(library)), 10,
                 f"{', '.join(sorted(names))} in {target} from {source}")
    session.screenshot(os.path.join(journey.folder, "duvaro_tab.png"))

    session.click(window, *CLOSE)
    wait_for(lambda: find_anywhere(session, CONVERSION_MANAGER) is None, 10,
             "the conversion manager to close")
    wait_for(lambda: not os.path.exists(f"/proc/{pid}"), 10, "the conversion program to end")


def starter_libraries(journey):
    return {name: library_entries(os.path.join(journey.home.lib_dir, name)) for name in STARTER_LIBRARIES}


def run(journey):
    journey.require("Kvxconvt")
    program = journey.start_program()
    program.wait_launcher()
    before = starter_libraries(journey)
    import_samples(journey, program)
    expect(starter_libraries(journey) == before, "the import changed a starter library")
    expect(program.running(), "the host ended with the conversion manager")
    expect(program.exit_from_launcher() == 0, "the host's exit code")
