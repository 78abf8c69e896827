#!/usr/bin/env bash
# `cmake --install` of the build tree into a temporary prefix; every
# installed program run from an unrelated folder.
# Usage: install_test.sh CMAKE BUILD_DIR VERSION PROGRAM...
cmake=$1 build=$2 version=$3
shift 3
session=install
source "$(dirname "$0")/../../testing/tmux_driver.sh"
source "$(dirname "$0")/check_installed_tree.sh"

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  fail "cmake --install: $(cat "$work/install.log")"
for file in "${installed_data_files[@]}"; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done

check_installed_tree "$prefix" "$prefix" "$version" "$@"
check_editor_help "$prefix"
echo "installed and run: $*"
