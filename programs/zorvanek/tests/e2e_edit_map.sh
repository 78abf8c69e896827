#!/usr/bin/env bash
# End to end: the real editor in tmux creates a map of three linked stations,
# saves it and finds it again after a restart; the checker finds it in order.
# Usage: e2e_edit_map.sh ZORVANEK [MAPCHECK]
zorvanek=$(realpath "$1")
mapcheck=${2:+$(realpath "$2")}
source "$(dirname "$0")/../../testing/tmux_driver.sh"

start() {
  tm new-session -d -s e2e -x 80 -y 25 -c "$work" "$zorvanek; echo EDITOR-ENDED-\$?; sleep 30"
  tm set -g escape-time 0
  wait_for "Jméno datového souboru"
  press -l "mapa.dat"
  press Enter
  wait_for "Alt-X Konec"
}
# Types a neighbour number and its distance into the focused number field.
link() {
  press -l "$1"
  press Enter
  press -l "$2"
}

# Waits until the file has this many bytes.
wait_for_size() {
  for _ in $(seq 1 200); do
    if [ "$(stat -c %s "$1" 2>/dev/null)" = "$2" ]; then return 0; fi
    sleep 0.05
  done
  fail "$1 never had $2 bytes"
}

# Without a terminal the editor says so and ends with 1.
status=0
"$zorvanek" </dev/null >/dev/null 2>"$work/no-terminal.txt" || status=$?
[ "$status" = 1 ] || fail "without a terminal the status was $status"
[ -s "$work/no-terminal.txt" ] || fail "without a terminal nothing was said"
rm "$work/no-terminal.txt"

# A session of its own keeps the server up between the editor's runs: a
# server that exits with its last session races the next new-session.
tm new-session -d -s keeper -x 80 -y 25 "sleep 600"
# The help file is found beside the program, not in the working folder.
tm new-session -d -s e2e -x 80 -y 25 -c "$work" "$zorvanek; echo EDITOR-ENDED-\$?; sleep 30"
tm set -g escape-time 0
wait_for "Jméno datového souboru"
press F1
wait_for "Napište jméno souboru s mapou"
press Escape
wait_for "Název souboru:"
press Escape
wait_for "Alt-X Konec"
press M-x
wait_for "EDITOR-ENDED-0"
tm kill-session -t e2e

# Declining to create a missing map ends the editor normally, no file made.
tm new-session -d -s e2e -x 80 -y 25 -c "$work" "$zorvanek; echo EDITOR-ENDED-\$?; sleep 30"
wait_for "Jméno datového souboru"
press -l "nic.dat"
press Enter
wait_for "Alt-X Konec"
press F7
wait_for "mám vytvořit nový soubor ?"
press n
wait_for "V tomto případě musím skončit"
press Enter
wait_for "EDITOR-ENDED-0"
[ ! -e "$work/nic.dat" ] || fail "a declined map was created"
tm kill-session -t e2e

# A help file that fails to read after its open is the run-time error stop.
ln -s /proc/self/mem "$work/zorvanek.hlp"
tm new-session -d -s e2e -x 80 -y 25 -c "$work" "$zorvanek; echo EDITOR-ENDED-\$?; sleep 30"
wait_for "Jméno datového souboru"
press F1
wait_for "Runtime error 100 at "
wait_for "EDITOR-ENDED-100"
rm "$work/zorvanek.hlp"
tm kill-session -t e2e

start
press F7
wait_for "mám vytvořit nový soubor ?"
press a
wait_for "Celkem:"
[ -f "$work/mapa.dat" ] || fail "the empty map was not created"

for name in Praha Kolín Pardubice; do
  press M-n
  press -l "$name"
done
wait_for "Celkem:   3"

press C-PageUp                 # station 1, focus in the north number field
press Down Down                # east
link 2 10
press PageDown                 # station 2
press Down Down
link 3 20
press Down Down Down Down      # west distance
press BTab                     # west number
link 1 10
press PageDown                 # station 3
press Down Down Down Down Down Down
link 2 20
press M-u
wait_for "Budu nahrávat obsah mapy na disk:"
press a
wait_for "Mám přepsat soubor"
press a
wait_for_size "$work/mapa.dat" 192

press Escape
wait_for "Alt-X Konec"
press M-x
wait_for "EDITOR-ENDED-0"
tm kill-session -t e2e

start
press F7
wait_for "Celkem:   3"
wait_for "Pardubice"
wait_for "Kolín"
press PageUp
wait_for "Praha"
press Escape
press M-x
wait_for "EDITOR-ENDED-0"

# A save beyond the file size limit fails: the old file stays, the error
# says why, and the stations are still in the dialog.
tm kill-session -t e2e
tm new-session -d -s e2e -x 80 -y 25 -c "$work" \
  "ulimit -f 1; $zorvanek; echo EDITOR-ENDED-\$?; sleep 30"
wait_for "Jméno datového souboru"
press -l "mapa.dat"
press Enter
wait_for "Alt-X Konec"
press F7
wait_for "Celkem:   3"
for _ in $(seq 1 15); do press M-n; done  # 18 records: 1152 bytes, over 1024
wait_for "Celkem:  18"
press M-u
wait_for "Budu nahrávat obsah mapy na disk:"
press a
wait_for "Mám přepsat soubor"
press a
wait_for "Nemohu uložit mapu do souboru"
wait_for "soubor by byl příliš velký"
press Enter
wait_for "Celkem:  18"
[ "$(stat -c %s "$work/mapa.dat")" = 192 ] || fail "the old map was not kept"
[ -z "$(find "$work" -name '.mapa.dat.*')" ] || fail "the temporary file was left behind"
press Escape
press M-x
wait_for "EDITOR-ENDED-0"

if [ -n "$mapcheck" ]; then
  report=$(cd "$work" && echo "mapa.dat" | "$mapcheck")
  echo "$report" | grep -qF "Vše je v pořádku." || fail "mapcheck said: $report"
fi
echo "PASS"
