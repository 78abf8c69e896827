#!/usr/bin/env bash
# 200 step keys and the closing keys sent to the real karot at once: none is
# lost or reordered. 120 steps east along the line, 80 back west.
# Usage: key_burst.sh KAROT MAP_WRITER
karot=$1
maps=$2
source "$(dirname "$0")/tmux_session.sh"

start line.map /s1 /b- /u-
wait_for "S1"
burst="$(printf '6%.0s' $(seq 1 120))$(printf '4%.0s' $(seq 1 80))zv"
keys -l "$burst"
wait_for "S1                    -  S41                    Os   360 (600)  2160  2160"
wait_for "                         Celkem km: 360 (600)       Celkem bodů: 2160"
keys F10
wait_for "Děkuji za použití programu"
expect_exit 0
echo "PASS"
