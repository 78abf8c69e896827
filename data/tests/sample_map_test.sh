#!/bin/sh
# The bundled sample map: in order for the checker, and the same bytes after
# a trip through its text form.
# Usage: sample_map_test.sh MAPCHECK MAPTEXT SAMPLE_MAP
set -u
mapcheck=$1 maptext=$2 sample=$3
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

printf 'Nazev datoveho souboru: Vše je v pořádku.\n' >"$work/expected"
printf '%s\n' "$sample" | "$mapcheck" >"$work/report" 2>&1 || {
  echo "mapcheck ended with status $?"
  exit 1
}
cmp -s "$work/expected" "$work/report" || {
  echo "mapcheck does not find the sample map in order:"
  cat "$work/report"
  exit 1
}

"$maptext" dump "$sample" >"$work/sample.txt" &&
  "$maptext" build "$work/sample.txt" "$work/again.map" || exit 1
cmp "$sample" "$work/again.map" || exit 1

size=$(wc -c <"$sample")
stations=$((size / 64))
if [ "$stations" -lt 30 ] || [ "$stations" -gt 60 ] || [ $((size % 64)) -ne 0 ]; then
  echo "the sample map has $size bytes"
  exit 1
fi
