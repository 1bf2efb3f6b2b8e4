"""The conversion manager from the launcher: its three tabs shown, the three DUVARO sample libraries
imported on its DUVARO tab into 32-bit libraries of the user's library folder, and closed."""

import os

from checks import expect, library_entries
from xsession import Timeout, wait_for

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


def picture(session, wid, box):
    """The pixels of the box (left, top, width, height) of the window."""
    x, y, _, _ = session.geometry(wid)
    left, top, width, height = box
    return session.run_bytes("import", "-window", "root", "-crop", f"{width}x{height}+{x + left}+{y + top}",
                             "ppm:-")


def steady_picture(session, wid, box, what):
    """The box once it is drawn as it stays."""
    last = [None]

    def same():
        now = picture(session, wid, box)
        still, last[0] = now == last[0], now
        return still and now
    return wait_for(same, 5, what, step=0.1)


def indicator_box(point):
    return point[0] - 4, point[1] - 4, 9, 9


def wait_idle(session, window, box, idle):
    """Waits until the box looks as it did when the window took input. The window's tabs are
    disabled while a conversion runs, until a while after its library is written; a click that
    comes before is lost, as a user's would be."""
    wait_for(lambda: picture(session, window, box) == idle, 10, "the conversion to end", step=0.1)


def choose_type(session, window, kind, chosen):
    """Clicks the library type until its indicator looks as a chosen and pointed at one does. The
    window stays disabled until a conversion has wholly ended, a while after its library is
    written, and a click that comes before is lost, as a user's would be; the user clicks again."""
    def taken():
        session.click(window, *LIBRARY_TYPES[kind])
        try:
            return wait_for(lambda: picture(session, window, indicator_box(LIBRARY_TYPES[kind])) == chosen, 1,
                            "the type chosen", step=0.1)
        except Timeout:
            return False
    wait_for(taken, 10, f"library type {kind} chosen", step=0)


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
    # The first type is chosen when the tab opens: its indicator shows what a chosen one looks like.
    session.click(window, *LIBRARY_TYPES[0])
    chosen = steady_picture(session, window, indicator_box(LIBRARY_TYPES[0]), "the library type drawn")
    for kind, (source, target, names) in enumerate(SAMPLES):
        choose_type(session, window, kind, chosen)
        session.click(window, *FIRST_INPUT_FILE)
        session.click(window, *CONVERT)
        library = os.path.join(journey.home.lib_dir, target)
        wait_for(lambda: os.path.isfile(library) and names <= set(library_entries(library)), 10,
                 f"{', '.join(sorted(names))} in {target} from {source}")
    session.screenshot(os.path.join(journey.folder, "duvaro_tab.png"))

    # Choosing the last type again waits for the window to take clicks, so that Close is not lost.
    choose_type(session, window, len(SAMPLES) - 1, chosen)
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
