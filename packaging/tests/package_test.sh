#!/usr/bin/env bash
# The Debian package of the build tree, made into a temporary folder, listed,
# and unpacked there (nothing is installed on this machine); the programs
# run from the unpacked tree.
# Usage: package_test.sh CPACK CPACK_CONFIG VERSION PROGRAM...
# RALLY_STATIC_PROGRAMS in the environment: the programs linked whole.
cpack=$1 config=$2 version=$3
shift 3
session=package
source "$(dirname "$0")/../../testing/tmux_driver.sh"
source "$(dirname "$0")/check_installed_tree.sh"
source "$(dirname "$0")/make_package.sh"

make_package "$cpack" "$config"

[ "$(dpkg-deb -f "$deb" Package)" = rally-suite ] || fail "package name $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version)"
# dpkg-shlibdeps found what the programs link against.
dpkg-deb -f "$deb" Depends | grep -q 'libc6 (>=' || fail "Depends: $(dpkg-deb -f "$deb" Depends)"

dpkg-deb -c "$deb" | awk '{print $NF}' >"$work/contents"
expected=("${installed_data_files[@]/#/./usr/}")
for program in "$@"; do
  expected+=("./usr/bin/$program" "./usr/share/man/man1/$program.1.gz")
done
# The programs linked whole are named to lintian as such, in the package only.
[ -z "$RALLY_STATIC_PROGRAMS" ] || expected+=(./usr/share/lintian/overrides/rally-suite)
# Those files and no others (test programs, build tools) in it.
grep -v '/$' "$work/contents" | sort >"$work/files"
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
diff "$work/expected" "$work/files" >"$work/difference" ||
  fail "the package's files (< missing, > unexpected): $(cat "$work/difference")"

dpkg-deb -x "$deb" "$work/root"
for program in $RALLY_STATIC_PROGRAMS; do
  grep -qx "rally-suite: statically-linked-binary \[usr/bin/$program\]" \
    "$work/root/usr/share/lintian/overrides/rally-suite" || fail "no lintian override for $program"
done
check_installed_tree "$work/root/usr" /usr "$version" "$@"
check_editor_help "$work/root/usr"
echo "$(basename "$deb"): $(grep -c . "$work/contents") entries, Depends: $(dpkg-deb -f "$deb" Depends)"
