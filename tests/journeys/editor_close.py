"""The editor from the launcher: its main window appears; closing the launcher closes everything
and saves the design, which the next run opens again."""

import os

from checks import expect, expect_equal

EDITOR = r"Zuzud32 - Library Editor.*"


def run(journey):
    journey.require("Kvxlibed.so")
    session = journey.session
    first = journey.start_program()
    session.keys(first.wait_launcher(), "alt+e")
    session.wait_window(first.pid, EDITOR)
    titles = [title for _, title in session.windows(first.pid)]
    expect(len(titles) == 2, f"windows beside the launcher and the editor: {titles}")

    expect_equal(first.exit_from_launcher(), 0, "the exit code of the first run")
    design = journey.home.design_file
    expect(os.path.isfile(design), "the design was not saved on exit")
    with open(design, "rb") as f:
        saved = f.read()

    # Without the sample a design that failed to open would start untitled and be saved so.
    os.remove(os.path.join(journey.home.lib_dir, "SAMPLE.QPB"))
    second = journey.start_program()
    second.wait_launcher()
    expect_equal(second.exit_from_launcher(), 0, "the exit code of the second run")
    with open(design, "rb") as f:
        expect(f.read() == saved, "the design saved by the second run is not the one the first saved")
    aside = [name for name in os.listdir(journey.home.data) if "damaged" in name]
    expect(not aside, f"the design was taken for damaged: {aside}")
    expect("zuzud32:" not in second.log(), "the host had something to say:\n" + second.log())
