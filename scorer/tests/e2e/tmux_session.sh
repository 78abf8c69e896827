# Sourced by the scorer's end-to-end tests: the real karot in a private tmux
# server, 80 x 25, in a fresh folder with the test maps.
# Needs: karot=PATH, maps=PATH (the map writer) set by the test.
set -euo pipefail

if ! command -v tmux >/dev/null 2>&1; then
  echo "tmux is missing: skipped"
  exit 77
fi

work=$(mktemp -d)
socket="karot-e2e-$$-$RANDOM"
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
"$maps" "$work"

tm() { tmux -L "$socket" "$@"; }
screen() { tm capture-pane -p -t e2e; }
# The screen with its colours as escape sequences.
colour_screen() { tm capture-pane -p -e -t e2e; }
fail() {
  echo "FAIL: $*" >&2
  echo "--- screen:" >&2
  screen >&2 || true
  exit 1
}
# Waits until the screen shows the text (a fixed string), 10 s at most.
wait_for() {
  for _ in $(seq 1 200); do
    if screen | grep -qF -- "$1"; then return 0; fi
    sleep 0.05
  done
  fail "never showed: $1"
}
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
