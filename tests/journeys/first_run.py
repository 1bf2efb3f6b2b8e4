"""First run from an empty home: the launcher alone appears, the settings and the user's copy of the
samples are made; a second run leaves all of them as they are."""

import os

from checks import expect, expect_equal, library_files, stays_true

SAMPLE_LIBRARIES = ("SAMPLE.PART", "SYMBOLS.SYMBOL", "PACKAGES.PACKAGE", "PADSTACK.PADSTACK")
# Saved on every exit, so the second run writes them again.
DESIGN = (os.path.join(".local", "share", "zuzud32", "design.QPB"),)


def check_first_files(journey):
    home = journey.home
    expect(os.path.isfile(home.ini_file), f"no settings file {home.ini_file}")
    with open(home.ini_file, "rb") as f:
        ini = f.read().decode("cp1252")
    expect(f"LibDir={home.lib_dir}" in ini, "the settings name another library folder:\n" + ini)
    for section, library in (("[DEVLIBS]", "SAMPLE.PART"), ("[SCHLIBS]", "SYMBOLS.SYMBOL"),
                             ("[LAYLIBS]", "PACKAGES.PACKAGE")):
        listed = ini.split(section, 1)[-1].split("[", 1)[0]
        expect(f"1={library}" in listed, f"{section} does not list {library}:\n{ini}")

    samples = library_files(os.path.join(journey.bin_dir, "LIB"))
    expect(set(SAMPLE_LIBRARIES) <= samples.keys(), f"the program folder lacks samples: {sorted(samples)}")
    expect_equal(library_files(home.lib_dir), samples, "the user's copy of the samples")


def check_launcher_alone(journey, program):
    program.wait_launcher()
    # A message box of the start would show beside the launcher, and under the same title.
    stays_true(lambda: len(journey.session.windows(program.pid)) == 1, 0.5,
               lambda: f"other windows beside the launcher: {journey.session.windows(program.pid)}")


def run(journey):
    expect(not os.listdir(journey.home.root), "the home is not empty")
    first = journey.start_program()
    check_launcher_alone(journey, first)
    check_first_files(journey)
    expect_equal(first.exit_from_launcher(), 0, "the exit code of the first run")
    expect(os.path.isfile(journey.home.design_file), "the design was not saved on exit")
    before = journey.home.snapshot(skip=DESIGN)

    second = journey.start_program()
    check_launcher_alone(journey, second)
    expect_equal(second.exit_from_launcher(), 0, "the exit code of the second run")
    expect_equal(journey.home.snapshot(skip=DESIGN), before, "the home after the second run")
    expect("zuzud32:" not in first.log() + second.log(),
           "the host had something to say:\n" + first.log() + second.log())
