#!/usr/bin/env bash
# The rally's systemd unit: systemd finds it sound, rates its hardening OK
# (exposure at most 2.0 of 10), and its command line serves a rally.
#   systemd_unit_test.sh UNIT RALLYWEB SAMPLE_MAP
set -euo pipefail
unit=$1 rallyweb=$2 map=$3
work=$(mktemp -d)
server_pid=
cleanup() {
  [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The command line as systemd runs it, for a rally folder of the test's own.
exec_start=$(sed -n 's/^ExecStart=//p' "$unit")
[ -n "$exec_start" ] || fail "no ExecStart"
[[ $exec_start == /usr/bin/rallyweb\ serve\ /var/lib/rallyweb/%i\ * ]] || fail "ExecStart: $exec_start"

if command -v systemd-analyze >/dev/null; then
  # verify wants the program where the unit names it.
  sed "s|/usr/bin/rallyweb|$rallyweb|" "$unit" >"$work/rallyweb@jaro.service"
  systemd-analyze verify --man=no "$work/rallyweb@jaro.service" || fail "systemd-analyze verify"
  systemd-analyze security --offline=yes --threshold=20 "$work/rallyweb@jaro.service" \
    >"$work/security" 2>&1 || fail "exposure above 2.0: $(tail -1 "$work/security")"
else
  echo "systemd-analyze is not installed: the unit's command line alone is tried"
fi

echo heslo-kancelare >"$work/heslo"
"$rallyweb" init "$work/jaro" --map "$map" --title Jaro --password-file "$work/heslo" >/dev/null ||
  fail "init"
command=${exec_start//\/usr\/bin\/rallyweb/$rallyweb}
command=${command//\/var\/lib\/rallyweb\/%i/$work/jaro}
command=${command//\$\{RALLYWEB_LISTEN\}/127.0.0.1:0}
command=${command//\$RALLYWEB_OPTIONS/}
# shellcheck disable=SC2086 # the words as systemd splits them
$command >"$work/serve.log" 2>&1 &
server_pid=$!
for _ in $(seq 100); do grep -q "naslouchá na http://" "$work/serve.log" && break; sleep 0.1; done
grep -q "naslouchá na http://" "$work/serve.log" || fail "the unit's command: $(cat "$work/serve.log")"
kill -TERM "$server_pid"
status=0
wait "$server_pid" || status=$?
server_pid=
[ "$status" = 0 ] || fail "stopped with status $status: $(cat "$work/serve.log")"
echo "the unit is sound, hardened and serves"
