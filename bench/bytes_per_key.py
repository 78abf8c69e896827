#!/usr/bin/env python3
"""Prints the bytes each program writes to an 80 x 25 terminal after each key
of an input box, for bench/bytes_per_key.

Usage: bytes_per_key.py ZORVANEK

zorvanek's box is the map file's name at its start; whiptail and dialog
(where installed) show `--inputbox` of the same label. A key's bytes are
all that arrives until the program has been silent for a while.
"""
import fcntl
import os
import pty
import select
import shutil
import signal
import struct
import sys
import tempfile
import termios

QUIET = 0.3  # seconds of silence after which a frame counts as whole
KEYS = [
    ("the first letter", b"a"),
    ("a letter", b"b"),
    ("another letter", b"c"),
    ("Backspace", b"\x7f"),
    ("Backspace again", b"\x7f"),
    ("Tab to the first button", b"\t"),
]


def read_quiet(fd, first_wait):
    """What arrives until QUIET seconds pass with nothing (first_wait for the first byte)."""
    data = b""
    while True:
        ready, _, _ = select.select([fd], [], [], QUIET if data else first_wait)
        if not ready:
            return data
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            return data
        if not chunk:
            return data
        data += chunk


def figures(argv, folder):
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(folder)
        os.environ["TERM"] = "xterm-256color"
        os.environ["LC_ALL"] = "C.UTF-8"
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        os.execvp(argv[0], argv)
    try:
        counts = [len(read_quiet(fd, 5.0))]
        for _, key in KEYS:
            os.write(fd, key)
            counts.append(len(read_quiet(fd, 2.0)))
        return counts
    finally:
        os.kill(pid, signal.SIGTERM)
        read_quiet(fd, 0.5)
        os.waitpid(pid, 0)
        os.close(fd)


def main():
    label = "Název souboru:"
    programs = [("zorvanek", [sys.argv[1]])]
    for name in ("whiptail", "dialog"):
        if shutil.which(name):
            programs.append((name, [name, "--inputbox", label, "8", "60"]))
    with tempfile.TemporaryDirectory() as folder:
        columns = [(name, figures(argv, folder)) for name, argv in programs]
    print("| key | " + " | ".join(name for name, _ in columns) + " |")
    print("|---|" + "---|" * len(columns))
    for row, title in enumerate(["first frame"] + [name for name, _ in KEYS]):
        print(f"| {title} | " + " | ".join(f"{counts[row]:,} B" for _, counts in columns) + " |")


main()
