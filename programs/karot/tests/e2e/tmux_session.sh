# Sourced by the scorer's end-to-end tests: the real karot in a private tmux
# server, 80 x 25, in a fresh folder with the test maps.
# Needs: karot=PATH, maps=PATH (the map writer) set by the test.
source "$(dirname "${BASH_SOURCE[0]}")/../../../testing/tmux_driver.sh"
"$maps" "$work"

# The screen with its colours as escape sequences.
colour_screen() { tm capture-pane -p -e -t e2e; }
keys() { tm send-keys -t e2e "$@"; }
# Starts karot with the parameters given; its exit status lands in $work/status
# and the terminal settings before and after it in $work/stty.*.
start() {
  local command="stty -g > stty.before; '$karot' $*; echo \$? > status.tmp; stty -g > stty.after; mv status.tmp status; sleep 60"
  tm new-session -d -s e2e -x 80 -y 25 -c "$work" "$command"
  tm set -g escape-time 0
}
# Waits for karot to end and checks its exit status and that the terminal
# got its settings back.
expect_exit() {
  for _ in $(seq 1 200); do
    [ -f "$work/status" ] && break
    sleep 0.05
  done
  [ -f "$work/status" ] || fail "karot did not end"
  local status
  status=$(cat "$work/status")
  [ "$status" = "$1" ] || fail "exit status $status, expected $1"
  cmp -s "$work/stty.before" "$work/stty.after" || fail "terminal settings not restored"
}
# The screen row that begins with the text.
row_starting() { screen | grep -F -- "$1" | head -n 1; }
