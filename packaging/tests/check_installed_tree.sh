# Sourced by the install and package tests: runs an installed tree.
#   check_installed_tree TREE PREFIX VERSION PROGRAM...
# TREE is where the tree lies now (bin/, share/); PREFIX is the prefix it
# was installed for, which the manual pages name. Every program is run from
# an unrelated empty folder. Needs `fail` and `work` from the caller.

# The data files an installation holds, under its prefix.
installed_data_files=(share/rally-suite/sample.map share/rally-suite/sample-map.txt
  share/rally-suite/sample-map.svg share/rally-suite/sample-route.trasa
  share/rally-suite/nginx/rallyweb.conf lib/systemd/system/rallyweb@.service
  share/zorvanek/zorvanek.hlp share/doc/rally-suite/copyright
  share/doc/rally-suite/changelog.gz)

check_installed_tree() {
  local tree=$1 prefix=$2 version=$3
  shift 3
  local data=$tree/share/rally-suite elsewhere=$work/elsewhere
  mkdir -p "$elsewhere"
  cd "$elsewhere"

  local program
  for program in "$@"; do
    [ -x "$tree/bin/$program" ] || fail "$program is not installed"
    "$tree/bin/$program" --help >"$work/out" 2>"$work/err" || fail "$program --help: status $?"
    grep -q "^Použití: $program" "$work/out" || fail "$program --help: $(head -1 "$work/out")"
    [ ! -s "$work/err" ] || fail "$program --help wrote to standard error: $(cat "$work/err")"
    [ "$("$tree/bin/$program" --version)" = "$program (rally-suite) $version" ] ||
      fail "$program --version: $("$tree/bin/$program" --version)"
    check_manual_page "$tree/share/man/man1/$program.1.gz" "$prefix"
  done

  # The sample map is in order, lists its stations and is what its text form builds.
  [ "$(printf '%s\n' "$data/sample.map" | "$tree/bin/mapcheck")" = \
    "Nazev datoveho souboru: Vše je v pořádku." ] || fail "mapcheck on the sample map"
  printf '%s\n' "$data/sample.map" | "$tree/bin/stationlist" >/dev/null || fail "stationlist: $?"
  local stations=$(($(wc -c <"$data/sample.map") / 64))
  [ "$stations" -gt 30 ] || fail "the sample map has $stations stations"
  [ "$("$tree/bin/maptext" text stanice.txt | wc -l)" = "$stations" ] || fail "stanice.txt"
  "$tree/bin/maptext" build "$data/sample-map.txt" "$work/again.map" &&
    cmp -s "$work/again.map" "$data/sample.map" || fail "sample-map.txt does not build sample.map"

  # One participant scored on it, keys from a pipe as the manual page shows.
  local status=0
  printf '1\r66zv0\r0\r' | "$tree/bin/karot" "$data/sample.map" /u- >"$work/karot.out" 2>&1 || status=$?
  [ "$status" = 0 ] || fail "karot on the sample map: status $status"
  grep -q "Mapa obsahuje $stations stanic" "$work/karot.out" || fail "karot: $(cat "$work/karot.out")"
  grep -q "Děkuji za použití programu" "$work/karot.out" || fail "karot did not say goodbye"

  # The sample route scored on it, as the manual page shows.
  mkdir "$work/standings"
  "$tree/bin/vysledky" "$data/sample.map" "$data/sample-route.trasa" -o "$work/standings" \
    >"$work/vysledky.out" 2>&1 || fail "vysledky on the sample route: $(cat "$work/vysledky.out")"
  for file in sample-route.jizdy.txt vysledky.csv vysledky.html; do
    [ -s "$work/standings/$file" ] || fail "vysledky wrote no $file"
  done
  grep -q "Jana Nováková" "$work/vysledky.out" || fail "vysledky: $(cat "$work/vysledky.out")"

  # The sample map drawn: the picture installed beside it.
  "$tree/bin/mapdraw" "$data/sample.map" -o "$work/sample.svg" 2>/dev/null ||
    fail "mapdraw on the sample map: status $?"
  cmp -s "$work/sample.svg" "$data/sample-map.svg" || fail "mapdraw draws another sample picture"
  "$tree/bin/mapdraw" "$data/sample.map" -o "$work/route.svg" --route "$data/sample-route.trasa" \
    2>/dev/null || fail "mapdraw --route on the sample route: status $?"
  grep -q "Jana Nováková" "$work/route.svg" || fail "mapdraw --route drew no participant"

  # Anything but the option alone is the command line the programs always had.
  karot_status=0
  "$tree/bin/karot" --HELP </dev/null >"$work/karot.out" 2>&1 || karot_status=$?
  [ "$karot_status" = 0 ] && grep -q "Nemohu přečíst datový soubor --HELP" "$work/karot.out" ||
    fail "karot --HELP is no longer a map name: $(cat "$work/karot.out")"
  [ "$(printf '%s\n' "$data/sample.map" | "$tree/bin/mapcheck" --help "$data/sample.map")" = \
    "Nazev datoveho souboru: Vše je v pořádku." ] || fail "mapcheck with two arguments"
  [ "$(printf '\n' | "$tree/bin/stationlist" x 2>/dev/null)" = "Nazev souboru: " ] ||
    fail "stationlist with an argument does not ask"
  cd "$work"
}

# A page of the installed tree, compressed: filled in for its prefix, and
# clean for the formatters a user's `man` runs.
check_manual_page() {
  local compressed=$1 prefix=$2 page=$work/page.1
  [ -f "$compressed" ] || fail "no manual page $compressed"
  # gzip -n: no name or time in the header, so two installs agree.
  [ "$(od -An -tx1 -j4 -N4 "$compressed" | tr -d ' ')" = 00000000 ] ||
    fail "$compressed holds the time it was made"
  gzip -dc "$compressed" >"$page" || fail "$compressed is not gzip"
  ! grep -n '@RALLY_' "$page" || fail "$compressed was not filled in"
  grep -q "$prefix/share/rally-suite/sample.map" "$page" ||
    fail "$compressed does not name the sample map"
  local said
  if command -v mandoc >/dev/null; then
    said=$(mandoc -T lint "$page" 2>&1 || true)
    [ -z "$said" ] || fail "mandoc -T lint: $said"
  else
    echo "mandoc is missing: $page not linted with it"
  fi
  if command -v groff >/dev/null; then
    said=$(groff -ww -K utf8 -T utf8 -man -z "$page" 2>&1 || echo "groff failed")
    [ -z "$said" ] || fail "groff -ww: $said"
  else
    echo "groff is missing: $page not checked with it"
  fi
  if command -v man >/dev/null; then
    # The pages are UTF-8, as is the terminal of anyone reading Czech.
    said=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$compressed" 2>&1 >/dev/null ||
      echo "man -l failed")
    [ -z "$said" ] || fail "man -l: $said"
  fi
}

# F1 in the editor's first box shows the help file of the tree, whatever the
# folder the editor was started from, unless that folder has one of its own,
# which comes first. The tree gets a help file of its own, so that no other
# copy on the machine can answer for it.
check_editor_help() {
  local tree=$1
  printf '!65028\r\n30    1\r\n-\r\nNAPOVEDA ZE SLOZKY SHARE\r\n' \
    >"$tree/share/zorvanek/zorvanek.hlp"
  mkdir -p "$work/elsewhere" "$work/own-help"
  # A server that exits with its last session races the next new-session.
  tm has-session -t keeper 2>/dev/null || tm new-session -d -s keeper -x 80 -y 25 "sleep 600"
  printf '!65028\r\n30    1\r\n-\r\nNAPOVEDA Z AKTUALNI SLOZKY\r\n' \
    >"$work/own-help/zorvanek.hlp"
  f1_shows "$tree" "$work/elsewhere" "NAPOVEDA ZE SLOZKY SHARE"
  f1_shows "$tree" "$work/own-help" "NAPOVEDA Z AKTUALNI SLOZKY"
}

# Starts the tree's editor in a folder and presses F1 in its first box.
f1_shows() {
  local tree=$1 folder=$2 text=$3
  tm new-session -d -s "$session" -x 80 -y 25 -c "$folder" "$tree/bin/zorvanek; sleep 30"
  tm set -g escape-time 0
  wait_for "Jméno datového souboru"
  tm send-keys -t "$session" F1
  wait_for "$text"
  tm kill-session -t "$session"
}
