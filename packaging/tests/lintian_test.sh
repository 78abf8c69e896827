#!/usr/bin/env bash
# Debian's lintian on the package of the build tree: no error and no warning,
# whatever programs it holds. Its notes (I:) are counted, not failed on; the
# tags the package overrides do not count (with --show-overrides they would).
# Usage: lintian_test.sh CPACK CPACK_CONFIG
# RALLY_STATIC_PROGRAMS in the environment: the programs linked whole.
cpack=$1 config=$2
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
source "$(dirname "$0")/make_package.sh"

make_package "$cpack" "$config" lintian

# lintian warns on stderr when it runs as root, as CI does.
status=0
lintian --fail-on error,warning --tag-display-limit 0 --display-info "$deb" \
  >"$work/lintian.out" 2>"$work/lintian.err" || status=$?
grep -v '^running with root privileges' "$work/lintian.err" >&2 || true
[ "$status" = 0 ] || fail "lintian (status $status): $(grep -E '^[EW]: ' "$work/lintian.out")"
! grep -E '^[EW]: ' "$work/lintian.out" || fail "lintian reported the lines above"
# It looked at the programs: the ones linked whole were found so, and let be.
lintian --show-overrides --tag-display-limit 0 "$deb" >"$work/overridden" 2>/dev/null || true
for program in $RALLY_STATIC_PROGRAMS; do
  grep -qx "O: rally-suite: statically-linked-binary \[usr/bin/$program\]" "$work/overridden" ||
    fail "lintian did not find $program linked whole: $(cat "$work/overridden")"
done
echo "lintian: no errors or warnings, $(grep -c '^I: ' "$work/lintian.out" || true) notes"
