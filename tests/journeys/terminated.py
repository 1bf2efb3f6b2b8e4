"""A terminated host ends as its Close button does: the editor goes and the design is saved."""

import os
import signal

from checks import expect, expect_equal

EDITOR = r"Zuzud32 - Library Editor.*"


def run(journey):
    journey.require("Kvxlibed.so")
    session = journey.session
    program = journey.start_program()
    session.keys(program.wait_launcher(), "alt+e")
    session.wait_window(program.pid, EDITOR)
    design = journey.home.design_file
    if os.path.exists(design):
        os.remove(design)

    os.kill(program.pid, signal.SIGTERM)
    expect_equal(program.wait_exit(), 0, "the exit code after SIGTERM")
    expect(os.path.isfile(design), "the design was not saved on SIGTERM")
