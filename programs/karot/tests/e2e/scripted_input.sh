#!/usr/bin/env bash
# karot with its keys piped in: a scripted participant runs to the farewell
# (status 0); a script that ends early ends as after Ctrl-Break (255).
# Usage: scripted_input.sh KAROT MAP_WRITER
set -euo pipefail
karot=$1
maps=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$maps" "$work"
cd "$work"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

status=0
printf 'a\r1\r66zx64cv20\rreport.txt\r0\r' | "$karot" route.map >out.txt || status=$?
[ "$status" = 0 ] || fail "exit status $status"
grep -qF "Celkem km: 62 (69)       Celkem bodů: 323" out.txt || fail "no totals: $(cat -v out.txt)"
grep -qF "Děkuji za použití programu" out.txt || fail "no farewell"
grep -qF "Sp   55 km     275 b." report.txt || fail "report: $(cat -v report.txt)"

status=0
printf '1\r6' | "$karot" route.map /u- >out.txt || status=$?
[ "$status" = 255 ] || fail "exit status $status at the end of the script"
tail -c 16 out.txt | grep -qF "^C" || fail "no ^C: $(cat -v out.txt)"
echo "PASS"
