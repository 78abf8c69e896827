#!/usr/bin/env bash
# Ctrl-C in the real karot is Ctrl-Break: "^C", exit status 255, and the
# terminal gets its settings back.
# Usage: ctrl_c.sh KAROT MAP_WRITER
karot=$1
maps=$2
source "$(dirname "$0")/tmux_session.sh"

start route.map /u-
wait_for "Číslo startovní stanice:"
keys -l 1
keys Enter
keys -l 6
wait_for "Praha                 -  Kolín                        35 km"
keys C-c
wait_for "^C"
expect_exit 255
echo "PASS"
