# Sourced by the end-to-end tests: a private tmux server for one test, a
# fresh folder ($work) removed at the end, and the few verbs the tests use.
# Set `session` (the tmux session the test starts) before sourcing, or "e2e"
# is taken. Exits 77 (skipped) when tmux is missing.
set -euo pipefail

if ! command -v tmux >/dev/null 2>&1; then
  echo "tmux is missing: skipped"
  exit 77
fi

session=${session:-e2e}
work=$(mktemp -d)
socket="e2e-$$-$RANDOM"
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

tm() { tmux -L "$socket" "$@"; }
screen() { tm capture-pane -p -t "$session"; }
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
# Waits until the screen no longer shows the text, 10 s at most.
wait_gone() {
  for _ in $(seq 1 200); do
    if ! screen | grep -qF -- "$1"; then return 0; fi
    sleep 0.05
  done
  fail "still shows: $1"
}
# What the screen shows and where its cursor is.
screen_state() {
  screen
  tm display-message -p -t "$session" '#{cursor_x},#{cursor_y}'
}
# Sends keys (as tmux send-keys takes them) and waits until the screen or its
# cursor changes, 10 s at most: the program has taken them, so the next key is
# not read together with them (an Esc and a letter would be Alt and the
# letter). For keys that show something; other keys go with `tm send-keys`.
press() {
  local before
  before=$(screen_state)
  tm send-keys -t "$session" "$@"
  for _ in $(seq 1 1000); do
    if [ "$(screen_state)" != "$before" ]; then return 0; fi
    sleep 0.01
  done
  fail "nothing changed on the screen after: $*"
}
