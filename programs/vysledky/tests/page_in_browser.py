#!/usr/bin/env python3
"""vysledky.html as a real headless browser lays it out, at 1280 px and at
400 px: the map's names and km large enough to read, start markers of one
station apart, the table's rank, name and total in the window without
sideways scrolling, the legend under the map on a phone, the heading's title
and date, and the map's faults only when asked for.

Usage: page_in_browser.py VYSLEDKY SAMPLE_MAP SAMPLE_ROUTE HEADLESS_BROWSER_SH
Exits 77 (skipped) when there is no browser.
"""
import html
import json
import os
import re
import subprocess
import sys
import tempfile

vysledky, sample_map, sample_route, browser = sys.argv[1:5]

# Five participants start at Praha hl. n., one at Kolín.
ROUTES = {
    "cermak.trasa": "Jméno: Čermák\nStart: Praha hl. n.\nOs: Úvaly\n",
    "chalupa.trasa": "Jméno: Chalupa\nStart: Praha hl. n.\nOs: Úvaly\n",
    "hruby.trasa": "Jméno: Hrubý\nStart: Praha hl. n.\nOs: Úvaly\n",
    "cibulka.trasa": "Jméno: Cibulka\nStart: Praha hl. n.\nSp: Úvaly\n",
    "novak.trasa": "Jméno: Novák\nStart: 5\nR: 11, 12\n",
}

# The page in a frame of the width asked for (a browser's window cannot be
# as narrow as a phone's), measured once the frame has loaded; the findings
# go into the DOM that the browser prints.
PROBE = """<!DOCTYPE html>
<html><body style="margin:0">
<iframe id="stranka" src="vysledky.html" style="border:0;width:WIDTHpx;height:900px"></iframe>
<script>
document.getElementById("stranka").addEventListener("load", function () {
  const w = this.contentWindow, d = w.document;
  const found = {};
  const shown = (e) => w.getComputedStyle(e).display !== "none" && e.getClientRects().length > 0;
  const box = (e) => { if (!e) return null;
                       const b = e.getBoundingClientRect();
                       return [b.left, b.top, b.right, b.bottom]; };
  const px = (t) => parseFloat(w.getComputedStyle(t).fontSize) * t.getScreenCTM().a;
  const sizes = (selector) => [...d.querySelectorAll(selector)].map(px);
  found.names = sizes("#mapa-nazvy > g:nth-of-type(1) text");
  found.kms = sizes("#mapa-nazvy > g:nth-of-type(2) text");
  found.starts = [...d.querySelectorAll("#mapa-starty circle")].map(box);
  found.window = d.documentElement.clientWidth;
  found.pageWidth = d.documentElement.scrollWidth;
  found.columns = [...d.getElementById("poradi").rows[1].cells]
      .filter(shown).map((c) => [c.cellIndex, box(c)[2]]);
  found.map = box(d.getElementById("mapa"));
  found.legend = box(d.getElementById("mapa-legenda"));
  found.title = d.title;
  found.heading = d.querySelector("h1").textContent;
  const date = d.querySelector(".datum");
  found.date = date ? date.textContent : null;
  found.faults = d.getElementById("mapa-chyby") !== null;
  const out = document.createElement("pre");
  out.id = "mereni";
  out.textContent = JSON.stringify(found);
  document.body.appendChild(out);
});
</script>
</body></html>
"""

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def measure(page_file, width):
    probe = os.path.join(os.path.dirname(page_file), "probe.html")
    with open(probe, "w", encoding="utf-8") as f:
        f.write(PROBE.replace("WIDTH", str(width)))
    run = subprocess.run(["bash", browser, "dom", probe, f"{width + 100},1000"],
                         stdout=subprocess.PIPE, timeout=120)
    if run.returncode == 77:
        print("no browser: skipped")
        sys.exit(77)
    found = re.search(r'<pre id="mereni">(.*?)</pre>', run.stdout.decode("utf-8"), re.S)
    if run.returncode != 0 or not found:
        print(f"FAIL: the browser ended with {run.returncode} and measured nothing")
        sys.exit(1)
    return json.loads(html.unescape(found.group(1)))


def overlapping(boxes):
    return [(a, b) for i, a in enumerate(boxes) for b in boxes[i + 1:]
            if a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]]


def check_layout(m, width):
    where = f"at {width} px"
    check(m["names"] and min(m["names"]) >= 11 - 1e-6,
          f"{where} station names are {min(m['names'], default=0):.1f} px")
    check(m["kms"] and min(m["kms"]) >= 9 - 1e-6,
          f"{where} km figures are {min(m['kms'], default=0):.1f} px")
    check(len(m["starts"]) == 6, f"{where} {len(m['starts'])} start markers")
    check(not overlapping(m["starts"]), f"{where} start markers overlap: {m['starts']}")
    check(m["pageWidth"] <= m["window"],
          f"{where} the page is {m['pageWidth']} px wide in a {m['window']} px window")
    visible = [index for index, right in m["columns"] if right <= m["window"]]
    check({0, 1, 6} <= set(visible), f"{where} the table shows columns {visible}")
    check(m["legend"] and (m["legend"][1] >= m["map"][3] or m["legend"][0] >= m["map"][2]),
          f"{where} the legend {m['legend']} is not beside or under the map {m['map']}")


def main():
    with tempfile.TemporaryDirectory() as work:
        routes = os.path.join(work, "trasy")
        os.mkdir(routes)
        for name, text in ROUTES.items():
            with open(os.path.join(routes, name), "w", encoding="utf-8") as f:
                f.write(text)
        pages = {}
        for name, options in (("plain", []),
                              ("titled", ["--title", "Jarní <rallye>", "--date", "15. března 2027",
                                          "--map-faults"])):
            out = os.path.join(work, name)
            os.mkdir(out)
            run = subprocess.run([vysledky, sample_map, sample_route, routes, "-o", out] + options,
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
            if run.returncode != 0:
                print(f"FAIL: vysledky ended with {run.returncode}: {run.stderr.decode()}")
                return 1
            pages[name] = os.path.join(out, "vysledky.html")

        wide = measure(pages["plain"], 1280)
        check_layout(wide, 1280)
        check(wide["heading"] == "Výsledky" and wide["date"] is None,
              f"the default heading reads {wide['heading']!r}, {wide['date']!r}")
        check(not wide["faults"], "the map's faults are on the page without --map-faults")

        narrow = measure(pages["titled"], 400)
        check_layout(narrow, 400)
        check(narrow["legend"] and narrow["legend"][1] >= narrow["map"][3],
              "at 400 px the legend is not under the map")
        check(narrow["heading"] == "Jarní <rallye>", f"the heading reads {narrow['heading']!r}")
        check(narrow["date"] == "15. března 2027", f"the date reads {narrow['date']!r}")
        check(narrow["title"].startswith("Jarní <rallye>, 15. března 2027"),
              f"the window's title reads {narrow['title']!r}")
        check(narrow["faults"], "--map-faults shows no faults")

    for failure in failures:
        print("FAIL:", failure)
    print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
    return 1 if failures else 0


sys.exit(main())
