#!/usr/bin/env bash
# End to end: the framework demo in a real terminal (tmux, 80 x 25): the
# dialog, typing into its input line, a message box over it, the default
# button, the menu and the end with Alt-X.
# Usage: demo_e2e.sh FWDEMO
demo=$1
session=demo
source "$(dirname "$0")/../../../../testing/tmux_driver.sh"

keys() { tm send-keys -t demo "$@"; }
# Waits until no entry of the menu bar is highlighted (green background),
# so that a lone Esc is not read together with the next key as Alt.
wait_bar_idle() {
  for _ in $(seq 1 200); do
    if ! tm capture-pane -p -e -t demo | head -1 | grep -qF $'\e[42m'; then return 0; fi
    sleep 0.05
  done
  fail "the menu bar is still in use"
}

tm -f /dev/null new-session -d -s demo -x 80 -y 25 "$demo; echo DEMO-ENDED-\$?; sleep 30"
tm set -g escape-time 0
wait_for "Ukázka"
wait_for " Esc Zavři okno"
[ "$(screen | head -1)" = "  Demo" ] || fail "menu bar"

keys -l "Jan Novák"
keys M-u
wait_for '"Jan Novák"'
wait_for "Zadali jste:"
keys Enter
wait_gone "Zadali jste:"

# Enter in the input line presses the default button "O.k.".
keys Enter
wait_for "Naposledy: Jan Novák"
keys Enter
wait_gone "Ukázka"
wait_for " F7 Dialog  F10 Menu  Alt-X Konec"

# The menu: F10 enters the bar, Enter drops the box, Esc twice leaves.
keys F10
keys Enter
wait_for "│ Dialog    F7 │"
wait_for "│ Konec  Alt-X │"
keys Escape
wait_gone "│ Dialog"
keys Escape
wait_bar_idle
# F7 opens the dialog again with the name kept; Esc closes it.
keys F7
wait_for "Ukázka"
screen | grep -qF "Jan Novák" || fail "the name was not kept"
keys Escape
wait_gone "Ukázka"
keys Enter
wait_gone "Naposledy"

keys M-x
wait_for "DEMO-ENDED-0"
echo "PASS"
