"""The library viewer from the launcher: the sample part library chosen in the part pane, its first
part's groups listed, and its symbol and package drawn in the panes that follow it. Exit closes it.

The windows have no window manager around them; the places clicked are relative to the viewer's
window, as its layout puts the controls at its size under the machine's fonts."""

import os

from checks import expect, expect_equal
from xsession import wait_for

VIEWER = "Zuzud32 - Library Viewer"
# The first row of the part pane's file list; the two previews (left, top, width, height).
PART_FILE = (66, 110)
PREVIEWS = {"symbol": (552, 267, 250, 140), "package": (552, 468, 250, 140)}


def drawn_pixels(session, wid, box):
    """The pixels of the box that differ from its most common colour: the picture's background."""
    left, top, width, height = box
    x, y, _, _ = session.geometry(wid)
    data = session.run_bytes("import", "-window", "root", "-crop",
                             f"{width}x{height}+{x + left}+{y + top}", "ppm:-")
    # P6 header: magic, width, height, maximum, then the bytes.
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    pixels = data[at + 1:]
    counts = {}
    for i in range(0, len(pixels) - 2, 3):
        key = pixels[i:i + 3]
        counts[key] = counts.get(key, 0) + 1
    return sum(counts.values()) - max(counts.values()) if counts else 0


def run(journey):
    journey.require("Kvxlibsv.so")
    session = journey.session
    program = journey.start_program()
    session.keys(program.wait_launcher(), "alt+v")
    viewer = session.wait_window(program.pid, VIEWER)
    wait_for(lambda: session.geometry(viewer)[2] > 600, 10, "the viewer laid out")

    session.click(viewer, *PART_FILE)
    for name, box in PREVIEWS.items():
        wait_for(lambda box=box: drawn_pixels(session, viewer, box) > 200, 10, f"the {name} drawn")
    session.screenshot(os.path.join(journey.folder, "viewer.png"))
    expect_equal(session.title(viewer), VIEWER, "the viewer's title after the part was chosen")
    expect(len(session.windows(program.pid)) == 2, "a box opened beside the launcher and the viewer")

    session.keys(viewer, "alt+f", "x")
    session.wait_gone(program.pid, VIEWER)
    expect_equal(program.exit_from_launcher(), 0, "the exit code")
