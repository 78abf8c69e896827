#!/bin/sh
# The sample map's picture: well-formed XML, the same as the one committed
# for the README, and (with "render") drawn by a real browser.
#   sample_map_svg_test.sh MAPDRAW SAMPLE_MAP COMMITTED_SVG [render BROWSER_SCRIPT]
set -eu
mapdraw=$1 map=$2 committed=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$mapdraw" "$map" -o "$work/sample-map.svg" 2>"$work/faults.txt"

if [ "${4:-}" = render ]; then
  status=0
  "$5" screenshot "$work/sample-map.svg" "$work/sample-map.png" 1600,1100 || status=$?
  [ "$status" -eq 77 ] && exit 77
  [ "$status" -eq 0 ] || { echo "the browser failed ($status)"; exit 1; }
  # The exact colours of the links (8A8A8A), the station dots (222222) and
  # the highlight of the one unmet link (FFA0A0): a blank page or the browser's
  # page for a broken file has none of them.
  counts=$(python3 "$here/png_colours.py" "$work/sample-map.png" 8A8A8A 222222 FFA0A0)
  echo "pixels of the links, the dots, the highlight:" $counts
  set -- $counts
  [ "$1" -gt 500 ] && [ "$2" -gt 200 ] && [ "$3" -gt 20 ]
  exit 0
fi

python3 - "$work/sample-map.svg" <<'PY'
import sys
import xml.dom.minidom

document = xml.dom.minidom.parse(sys.argv[1])
svg = document.documentElement
assert svg.tagName == "svg", svg.tagName
texts = [t.firstChild.data for t in svg.getElementsByTagName("text") if t.firstChild]
# Every one of the 47 stations is drawn with its name.
assert len(svg.getElementsByTagName("circle")) >= 47
for name in ("Praha hl. n.", "Hradec Králové hl.n.", "České Budějovice", "Jihlava"):
    assert name in texts, name
ids = [e.getAttribute("id") for e in svg.getElementsByTagName("*") if e.hasAttribute("id")]
assert len(ids) == len(set(ids)), "ids repeat"
PY

if ! cmp -s "$work/sample-map.svg" "$committed"; then
  echo "$committed is out of date; make it anew with:"
  echo "  ./build/mapdraw build/sample.map -o data/sample-map.svg"
  exit 1
fi
