#!/usr/bin/env bash
# A whole participant in the real karot: save question, title, start, steps,
# a ride re-classed, a second ride, bonus and totals, the ride report on
# disk, and the farewell with exit status 0.
# Usage: whole_participant.sh KAROT MAP_WRITER
karot=$1
maps=$2
source "$(dirname "$0")/tmux_session.sh"

start route.map
wait_for "Mám ukládat okruhy do souboru? (a/n)"
keys -l x
keys Enter
wait_for "Mám ukládat okruhy do souboru? (a/n) x"
keys -l a
keys Enter
wait_for "Mapa obsahuje 5 stanic"
screen | grep -qF "                    KAROT verze 1.0,  autor Harvelostinkar" || fail "title"
colour_screen | head -n 1 | grep -qF $'\e[32m\e[43m' || fail "title colours"

wait_for "Číslo startovní stanice:"
keys -l 1
keys Enter
wait_for "Praha"
keys -l 66
wait_for "Praha                 -  Brno                         55 km"
keys -l z
wait_for "Praha                 -  Brno                   Os    55 km      330   330"
keys -l x
wait_for "Praha                 -  Brno                   Sp    55 km      275   275"
colour_screen | grep -F "Praha" | grep -qF $'\e[97m\e[44m' || fail "Sp ride line not white on blue"
screen | grep -qF " Os " && fail "the re-classed ride was written on a new row"

# Out to Jihlava and back: the way back counts 0 km.
keys -l 64
wait_for "Brno                  -  Brno                          7 (14)"
keys -l c
wait_for "Brno                  -  Brno                   R      7 (14)     28   303"
[ "$(row_starting "Praha")" = "Praha                 -  Brno                   Sp    55 km      275" ] ||
  fail "the first ride line still shows a total: $(row_starting "Praha")"
colour_screen | grep -F "Brno                  -  Brno" | grep -qF $'\e[41m' || fail "R ride line not on red"

keys -l v
wait_for "Bonifikace:"
keys -l 20
keys Enter
wait_for "                         Celkem km: 62 (69)       Celkem bodů: 323"
wait_for "Název výstupního souboru: (Enter = žádný)"
keys -l report.txt
keys Enter
wait_for "Uloženo."

# The report: Kamenický, CR LF, the final class of the re-classed ride, the
# points without the bonus.
expected=$work/expected.txt
{
  printf 'Praha - KO - Brno%28s Sp   55 km     275 b.\r\n' ''
  printf 'Brno - JI - Brno%29s R     7 (14)    28 b.\r\n' ''
  printf '\r\n'
  printf '%46sCelkem km:   62 (69) \r\n' ''
  printf '%46sCelkem bod\226:   303 b.\r\n' ''
  printf '\r\n'
} >"$expected"
cmp "$expected" "$work/report.txt" || fail "report bytes: $(od -c "$work/report.txt")"

wait_for "Číslo startovní stanice:"
keys -l 0
keys Enter
wait_for "Děkuji za použití programu                        Harvelostinkar"
expect_exit 0
echo "PASS"
