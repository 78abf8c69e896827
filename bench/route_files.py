#!/usr/bin/env python3
"""Writes route files of random walks on a map, for the vysledky benchmark.

Usage: route_files.py MAP_TEXT FOLDER COUNT LEGS

Each file is a participant who walks LEGS links from a random start, in
rides of 1 to 12 legs, the stations written by name, abbreviation or number
in turn. The same seed gives the same files.
"""
import os
import random
import re
import sys

map_text, folder, count, legs = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
LINE = re.compile(r'^\s*(\d+)\s+"((?:[^"\\]|\\.)*)"\s+"((?:[^"\\]|\\.)*)"(.*)$')

stations = {}
with open(map_text, encoding="utf-8") as f:
    for line in f:
        match = LINE.match(line)
        if match:
            number, name, abbreviation, links = match.groups()
            neighbours = [int(item.split("=")[1].split("/")[0]) for item in links.split()
                          if not item.endswith("/0")]
            stations[int(number)] = (name, abbreviation, neighbours)

rng = random.Random(2026)
numbers = sorted(n for n, s in stations.items() if s[2])
os.makedirs(folder, exist_ok=True)
for k in range(count):
    here = rng.choice(numbers)
    lines = [f"Jméno: Účastník {k:05d}", f"Start: {here}"]
    left = legs
    written = 0
    while left > 0:
        ride = min(left, rng.randint(1, 12))
        left -= ride
        names = []
        for _ in range(ride):
            here = rng.choice(stations[here][2])
            name, abbreviation, _ = stations[here]
            names.append((name, abbreviation, str(here))[written % 3])
            written += 1
        lines.append(rng.choice(["Os", "Sp", "R"]) + ": " + ", ".join(names))
    lines.append(f"Bonifikace: {rng.randint(-20, 50)}")
    with open(os.path.join(folder, f"u{k:05d}.trasa"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
