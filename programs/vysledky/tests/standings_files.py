#!/usr/bin/env python3
"""vysledky's files read back by other programs' parsers: the CSV file by a
CSV reader, the page by an XML parser (well-formed, self-contained) and, with
`--browser`, by a real headless browser, whose rendered table must show the
standings.

Usage: standings_files.py VYSLEDKY SAMPLE_MAP SAMPLE_ROUTE [--browser HEADLESS_BROWSER_SH]
Exits 77 (skipped) when the browser is asked for and there is none.
"""
import csv
import html.parser
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

vysledky, sample_map, sample_route = sys.argv[1:4]
browser = sys.argv[5] if len(sys.argv) > 5 and sys.argv[4] == "--browser" else None

ROUTES = {
    # Equal totals (two of them, in Czech order: Č after C, Ch after H) and odd names.
    "cermak.trasa": "Jméno: Čermák\nStart: Praha hl. n.\nOs: Úvaly\n",
    "chalupa.trasa": "Jméno: Chalupa\nStart: Praha hl. n.\nOs: Úvaly\n",
    "hruby.trasa": "Jméno: Hrubý\nStart: Praha hl. n.\nOs: Úvaly\n",
    "cibulka.trasa": "Jméno: Cibulka\nStart: Praha hl. n.\nOs: Úvaly\n",
    "znaky.trasa": 'Jméno: <b>Novák</b> & "syn", Kolín\nStart: 5\nR: 11, 12\nBonifikace: -7\n',
    # Not scored, but listed with its file and first error.
    "zbloudily.trasa": "Jméno: Zbloudilý\nStart: Brno\nOs: Úvaly\n",
}
UNSCORED_ERROR = "řádek 2, sloupec 8: Neznámá stanice „Brno“."
HEADER = ["Pořadí", "Jméno", "km", "Započtené km", "Body za jízdy", "Bonifikace", "Celkem"]
CSV_UNSCORED = ["Nehodnoceno", "Zbloudilý", "", "", "", "", "", "zbloudily.trasa, " + UNSCORED_ERROR]
EXPECTED = [
    ["1", "Jana Nováková", "201", "184", "1018", "10", "1028"],
    ["2", "Cibulka", "20", "20", "120", "0", "120"],
    ["2", "Čermák", "20", "20", "120", "0", "120"],
    ["2", "Hrubý", "20", "20", "120", "0", "120"],
    ["2", "Chalupa", "20", "20", "120", "0", "120"],
    ["6", '<b>Novák</b> & "syn", Kolín', "25", "25", "100", "-7", "93"],
]


class TableReader(html.parser.HTMLParser):
    """The cells of the table with the id, row by row."""

    def __init__(self, table_id):
        super().__init__()
        self.table_id = table_id
        self.depth = 0
        self.rows = []
        self.cell = None

    def handle_starttag(self, tag, attrs):
        if tag == "table" and ("id", self.table_id) in attrs:
            self.depth = 1
        elif self.depth and tag == "table":
            self.depth += 1
        elif self.depth and tag == "tr":
            self.rows.append([])
        elif self.depth and tag in ("td", "th"):
            self.cell = ""

    def handle_endtag(self, tag):
        if self.depth and tag == "table":
            self.depth -= 1
        elif self.depth and tag in ("td", "th") and self.cell is not None:
            self.rows[-1].append(self.cell.strip())
            self.cell = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data


def unscored_rows(page):
    reader = TableReader("nehodnoceni")
    reader.feed(page)
    reader.close()
    return reader.rows


def table_rows(page):
    reader = TableReader("poradi")
    reader.feed(page)
    reader.close()
    # The page shows the rank as "1."; the CSV file as 1.
    return [row[:1] and [row[0].rstrip(".")] + row[1:] for row in reader.rows]


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def main():
    with tempfile.TemporaryDirectory() as work:
        routes = os.path.join(work, "trasy")
        out = os.path.join(work, "ven")
        os.mkdir(routes)
        os.mkdir(out)
        for name, text in ROUTES.items():
            with open(os.path.join(routes, name), "w", encoding="utf-8") as f:
                f.write(text)
        run = subprocess.run([vysledky, sample_map, sample_route, routes, "-o", out],
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
        if run.returncode != 1:
            fail(f"vysledky ended with {run.returncode}: {run.stderr.decode()}")
        page_file = os.path.join(out, "vysledky.html")

        if browser:
            rendered = subprocess.run(["bash", browser, "dom", page_file], stdout=subprocess.PIPE,
                                      timeout=120)
            if rendered.returncode == 77:
                print("no browser: skipped")
                return 77
            if rendered.returncode != 0:
                fail(f"the browser ended with {rendered.returncode}")
            dom = rendered.stdout.decode("utf-8")
            rows = table_rows(dom)
            if rows != [HEADER] + EXPECTED:
                fail(f"the rendered table shows {rows}")
            unscored = unscored_rows(dom)
            if unscored[1:] != [["Zbloudilý", "zbloudily.trasa", UNSCORED_ERROR]]:
                fail(f"the rendered unscored table shows {unscored}")
            if dom.count('id="mapa-trasa-') != len(EXPECTED):
                fail("the rendered map does not show every participant's route")
            print("1 passed, 0 failed")
            return 0

        with open(os.path.join(out, "vysledky.csv"), newline="", encoding="utf-8") as f:
            rows = list(csv.reader(f))
        if rows != [HEADER + ["Chyba"]] + [row + [""] for row in EXPECTED] + [CSV_UNSCORED]:
            fail(f"the CSV file reads back as {rows}")

        with open(page_file, encoding="utf-8") as f:
            page = f.read()
        try:
            root = ET.fromstring(page)
        except ET.ParseError as error:
            fail(f"the page is not well-formed: {error}")
        for element in root.iter():
            if element.tag in ("script", "link", "iframe", "img", "object"):
                fail(f"the page has a <{element.tag}>")
            for attribute in ("src", "href"):
                value = element.get(attribute, "")
                if value and not value.startswith("#"):
                    fail(f"the page fetches {value}")
        if table_rows(page) != [HEADER] + EXPECTED:
            fail(f"the page's table reads {table_rows(page)}")
        if unscored_rows(page)[1:] != [["Zbloudilý", "zbloudily.trasa", UNSCORED_ERROR]]:
            fail(f"the page's unscored table reads {unscored_rows(page)}")
        svg = "{http://www.w3.org/2000/svg}"
        pictures = [picture.get("id") for picture in root.iter(svg + "svg")]
        if pictures != ["mapa", "mapa-legenda"]:
            fail(f"the page's pictures are {pictures}, not the map and its legend")
        maps = list(root.iter(svg + "svg"))
        drawn = [g for g in maps[0].iter(svg + "g") if g.get("id", "").startswith("mapa-trasa-")]
        lines = [len(list(g.iter(svg + "line"))) for g in drawn]
        # Jana's route has 11 legs; the others' 1 or 2.
        if lines != [11, 1, 1, 1, 1, 2]:
            fail(f"the map draws the routes' legs as {lines}")
        sections = root.findall(".//section")
        if len(sections) != len(EXPECTED):
            fail(f"{len(sections)} participants' rides below the table")
        first_rides = [" ".join("".join(td.itertext()).split()) for td in sections[0].iter("td")]
        if first_rides[:2] != ["Praha hl. n. – Úvaly – Český Brod – Pečky – Kolín", "Os"]:
            fail(f"the first participant's rides read {first_rides}")
        print("2 passed, 0 failed")
        return 0


sys.exit(main())
