#!/usr/bin/env python3
"""For a table of routes, the ride report that vysledky writes equals byte for
byte the one that karot writes when the route's keys are piped into it, and
the standings' total is the total karot shows.

Usage: karot_equals_vysledky.py KAROT VYSLEDKY MAPTEXT SAMPLE_MAP_TEXT

The keys come from the map's text form, read here on its own: which
direction key leads from each station to the next.
"""
import os
import re
import subprocess
import sys
import tempfile

karot, vysledky, maptext, sample_text = sys.argv[1:5]

# Slot order of the map text and the digit key karot takes for it.
DIRECTION_KEYS = {"S": "8", "SV": "9", "V": "6", "JV": "3", "J": "2", "JZ": "1", "Z": "4", "SZ": "7"}
SLOTS = ["S", "SV", "V", "JV", "J", "JZ", "Z", "SZ"]
CLASS_KEYS = {"Os": "z", "Sp": "x", "R": "c"}
LINE = re.compile(r'^\s*(\d+)\s+"((?:[^"\\]|\\.)*)"\s+"((?:[^"\\]|\\.)*)"(.*)$')


def read_map_text(text):
    stations = {}
    for line in text.splitlines():
        match = LINE.match(line)
        if not match:
            continue
        number, name, abbreviation, links = match.groups()
        slots = {}
        for item in links.split():
            direction, target = item.split("=")
            neighbour, km = target.split("/")
            slots[direction] = (int(neighbour), int(km))
        stations[int(number)] = {"name": name, "abbreviation": abbreviation, "slots": slots}
    return stations


def key_towards(stations, a, b):
    for slot in SLOTS:
        neighbour, km = stations[a]["slots"].get(slot, (0, 0))
        if neighbour == b and km != 0:
            return DIRECTION_KEYS[slot]
    raise AssertionError(f"the table's route has no link from {a} to {b}")


def route_file(stations, route):
    """The route as a person might write it: names, abbreviations and numbers mixed."""
    forms = [lambda n: stations[n]["name"], lambda n: stations[n]["abbreviation"].upper(),
             lambda n: str(n)]
    lines = [f"Jméno: {route['name']}", f"Start: {stations[route['start']]['name']}"]
    k = 0
    for train, ride in route["rides"]:
        written = []
        for station in ride:
            written.append(forms[k % 3](station))
            k += 1
        lines.append(f"{train}: " + ", ".join(written))
    lines.append(f"Bonifikace: {route['bonus']}")
    return "\n".join(lines) + "\n"


def karot_keys(stations, route):
    keys = f"{route['start']}\r"
    here = route["start"]
    for train, ride in route["rides"]:
        for station in ride:
            keys += key_towards(stations, here, station)
            here = station
        keys += CLASS_KEYS[train]
    return keys + f"v{route['bonus']}\rkarot.txt\r0\r"


def chain_map_text(count):
    """Stations in a row from west to east, 255 km apart: sums past 65,535 soon."""
    lines = []
    for k in range(1, count + 1):
        links = []
        if k < count:
            links.append(f"V={k + 1}/255")
        if k > 1:
            links.append(f"Z={k - 1}/255")
        lines.append(f'{k} "Dlouhá stanice {k}" "D{k}" ' + " ".join(links))
    return "\n".join(lines) + "\n"


SAMPLE_ROUTES = [
    {  # a stretch again in the same direction and the other way, in later rides
        "name": "Opakovaná trať", "start": 1, "bonus": 5,
        "rides": [("Os", [2, 3, 4]), ("Sp", [3, 2, 1]), ("R", [2, 3]), ("Os", [2])],
    },
    {  # a round trip that passes Kolín twice
        "name": "Okruh", "start": 5, "bonus": 0,
        "rides": [("Sp", [6, 7, 8, 9, 10, 1, 2, 3, 4, 5]), ("Os", [11, 12]), ("R", [11, 5, 4])],
    },
    {  # rides of one leg each
        "name": "Krátké jízdy", "start": 14, "bonus": -3,
        "rides": [("Os", [15]), ("Sp", [14]), ("R", [13]), ("Os", [14]), ("Sp", [23])],
    },
    {  # ride texts longer than 45 characters
        "name": "Dlouhé názvy", "start": 15, "bonus": 12,
        "rides": [("R", [16, 6, 5, 13, 14, 19, 20, 21, 22]), ("Os", [21, 20])],
    },
]

CHAIN_ROUTES = [
    {  # 250 legs of 255 km in stopping trains: 382,500 points; a via text past 255 characters
        "name": "Celá trať", "start": 1, "bonus": 1,
        "rides": [("Os", list(range(2, 252)))],
    },
    {  # there and back: the way back counts nothing
        "name": "Tam a zpět", "start": 1, "bonus": 0,
        "rides": [("Sp", list(range(2, 101))), ("R", list(range(99, 0, -1)))],
    },
]


def check(work, map_file, stations, route, index):
    folder = os.path.join(work, f"r{index}")
    os.mkdir(folder)
    with open(os.path.join(folder, "route.trasa"), "w", encoding="utf-8") as f:
        f.write(route_file(stations, route))
    run = subprocess.run([karot, map_file, "/U+"], cwd=folder, input=karot_keys(stations, route).encode(),
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    if run.returncode != 0:
        return f"{route['name']}: karot ended with {run.returncode}"
    shown = re.findall(r"Celkem bodů: (-?\d+)", run.stdout.decode("utf-8", "replace"))
    out = os.path.join(folder, "out")
    os.mkdir(out)
    scored = subprocess.run([vysledky, map_file, os.path.join(folder, "route.trasa"), "-o", out],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    if scored.returncode != 0:
        return f"{route['name']}: vysledky ended with {scored.returncode}: {scored.stderr.decode()}"
    with open(os.path.join(folder, "karot.txt"), "rb") as f:
        expected = f.read()
    with open(os.path.join(out, "route.jizdy.txt"), "rb") as f:
        written = f.read()
    if written != expected:
        return f"{route['name']}: the reports differ\nkarot:    {expected!r}\nvysledky: {written!r}"
    with open(os.path.join(out, "vysledky.csv"), encoding="utf-8") as f:
        total = f.read().splitlines()[1].split(",")[6]
    if shown != [total]:
        return f"{route['name']}: karot showed the total {shown}, vysledky {total}"
    return None


def main():
    failures = []
    with tempfile.TemporaryDirectory() as work:
        chain_text = os.path.join(work, "chain.txt")
        with open(chain_text, "w", encoding="utf-8") as f:
            f.write(chain_map_text(251))
        chain_map = os.path.join(work, "chain.map")
        sample_map = os.path.join(work, "sample.map")
        subprocess.run([maptext, "build", chain_text, chain_map], check=True)
        subprocess.run([maptext, "build", sample_text, sample_map], check=True)
        with open(sample_text, encoding="utf-8") as f:
            sample = read_map_text(f.read())
        chain = read_map_text(chain_map_text(251))
        index = 0
        for map_file, stations, routes in ((sample_map, sample, SAMPLE_ROUTES),
                                           (chain_map, chain, CHAIN_ROUTES)):
            for route in routes:
                index += 1
                failure = check(work, map_file, stations, route, index)
                if failure:
                    failures.append(failure)
    for failure in failures:
        print("FAIL:", failure)
    total = len(SAMPLE_ROUTES) + len(CHAIN_ROUTES)
    print(f"{total - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


sys.exit(main())
