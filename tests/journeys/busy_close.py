"""The conversion manager asked to close by the window manager while a DUVARO import runs: it
refuses, finishes the import and stays open; asked again afterwards, it ends."""

import os
import struct
import sys

from checks import expect, expect_equal, library_entries, stays_true
from conversion_manager import CONVERSION_MANAGER, CONVERT, DUVARO_TAB, FIRST_INPUT_FILE, LIBRARY_TYPES, \
    find_anywhere
from xsession import wait_for

# Enough symbols, each of many lines, that the import runs for a few seconds however fast it is;
# BIG.TSS lists before the samples.
SYMBOLS = 20000
LINES = 24

# What a window manager sends when the user clicks a window's close box: WM_PROTOCOLS with
# WM_DELETE_WINDOW, straight to the window. Run as a child with the journey's display.
DELETE_WINDOW = r"""
import ctypes, ctypes.util, sys

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no display")
event = Event()
event.xclient.type = 33  # ClientMessage
event.xclient.window = int(sys.argv[1])
event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
event.xclient.data[1] = 0  # CurrentTime
x11.XSendEvent(display, event.xclient.window, 0, 0, ctypes.byref(event))
x11.XFlush(display)
x11.XCloseDisplay(display)
"""


def ask_to_close(session, window):
    session.run(sys.executable, "-c", DELETE_WINDOW, window)


def big_symbol_file(folder):
    """SYMBOLS copies of a small gate, each under a name of its own."""
    path = os.path.join(folder, "BIG.TSS")
    lines = "@L,1,0,0,0,0,0,100,0\r\n" * LINES
    with open(path, "w", newline="") as f:
        for n in range(SYMBOLS):
            f.write(f"@SYMBOL,G{n:05d},1\r\n@E,1,0,0,0,30,10,0,0,1,v\r\n{lines}"
                    f"@T,8,1,3,2,0,120,90,\"U?\"\r\n@END\r\n")
    return path


def entry_count(library):
    try:
        return len(library_entries(library))
    except (OSError, struct.error, UnicodeDecodeError):
        return -1


def run(journey):
    journey.require("Kvxconvt")
    session = journey.session
    program = journey.start_program()
    launcher = program.wait_launcher()
    big_symbol_file(journey.home.lib_dir)  # the first start has made the library folder
    session.keys(launcher, "alt+c")
    window = wait_for(lambda: find_anywhere(session, CONVERSION_MANAGER), 15, "the conversion manager")
    pid = session.run("xdotool", "getwindowpid", window).strip()

    session.click(window, *DUVARO_TAB)
    session.click(window, *LIBRARY_TYPES[1])
    session.click(window, *FIRST_INPUT_FILE)
    session.click(window, *CONVERT)
    library = os.path.join(journey.home.lib_dir, "BIG.SYMBOL")
    # A new library is built under a private name beside its own and takes that name at the end.
    wait_for(lambda: any(name.startswith("BIG.SYMBOL") for name in os.listdir(journey.home.lib_dir)), 15,
             "the import to begin")
    expect(entry_count(library) != SYMBOLS, "the import ended before the close could be asked for")
    ask_to_close(session, window)
    wait_for(lambda: entry_count(library) == SYMBOLS, 40, f"the {SYMBOLS} symbols of BIG.SYMBOL")
    session.screenshot(os.path.join(journey.folder, "imported.png"))
    # A close put off until the run ended would come now.
    stays_true(lambda: find_anywhere(session, CONVERSION_MANAGER) == window, 2,
               lambda: "the conversion manager closed after its import")
    expect_equal(entry_count(library), SYMBOLS, "the symbols of BIG.SYMBOL")

    ask_to_close(session, window)
    wait_for(lambda: not os.path.exists(f"/proc/{pid}"), 15, "the conversion program to end")
    expect_equal(program.exit_from_launcher(), 0, "the host's exit code")
