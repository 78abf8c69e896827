# Sourced by the package tests: the Debian package of the build tree.
#   make_package CPACK CPACK_CONFIG TOOL...
# Exits 77 (skipped) when one of the tools is missing; otherwise makes the
# package in $work/package and sets `deb` to it. Needs `fail` and `work`.
make_package() {
  local cpack=$1 config=$2 tool
  shift 2
  for tool in dpkg-deb dpkg-shlibdeps "$@"; do
    command -v "$tool" >/dev/null || {
      echo "$tool is missing (tools/install-dependencies installs it): skipped"
      exit 77
    }
  done
  "$cpack" --config "$config" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
  local debs=("$work"/package/*.deb)
  [ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "cpack made: ${debs[*]}"
  deb=${debs[0]}
}
