#!/usr/bin/env bash
# Runs a headless Chromium on a local file, for the tests that check what a
# real browser makes of our pages and pictures.
#   headless_browser.sh dom FILE [WIDTH,HEIGHT]  the rendered DOM on stdout
#   headless_browser.sh screenshot FILE PNG [WIDTH,HEIGHT]
# The browser is $CHROMIUM, or chromium found on PATH. Exits 77 (skipped)
# when there is none.
set -euo pipefail

browser=${CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
if [ -z "$browser" ]; then
  echo "chromium is missing: skipped"
  exit 77
fi

profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
       --disable-component-update --disable-sync --user-data-dir="$profile")
# A test's page may look into a page of ours in a frame (the window has a
# least width; a frame can be as narrow as a phone).
flags+=(--allow-file-access-from-files)
# Chromium refuses to start as root with its sandbox on; users are not root.
if [ "$(id -u)" -eq 0 ]; then flags+=(--no-sandbox); fi

verb=$1
file=$(realpath "$2")
case "$verb" in
  dom) "$browser" "${flags[@]}" ${3:+--window-size="$3"} --dump-dom "file://$file" 2>/dev/null ;;
  screenshot)
    "$browser" "${flags[@]}" --window-size="${4:-1200,900}" --screenshot="$3" "file://$file" 2>/dev/null
    test -s "$3" ;;
  *) echo "usage: $0 dom FILE [WIDTH,HEIGHT] | screenshot FILE PNG [WIDTH,HEIGHT]" >&2; exit 2 ;;
esac
