#!/usr/bin/env bash
# The handicapper in an xterm of 80 by 24, the size most terminal windows open at: it asks the
# window to grow to 80 by 25 and starts at that size, takes keys at once (a notice in place of
# the screen would hold them), and at its quit the window is given back its own size. The
# xterm runs on an X server of its own (Xvfb) and is typed into with xdotool.
#
#   xterm_resize_test.sh BIN-DIRECTORY
set -euo pipefail
bin=$1
for tool in Xvfb xterm xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing; make test installs it"; exit 1; }
done
scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "$*"; exit 1; }

# Polls for up to 20 seconds until the command succeeds.
within() {
  for _ in $(seq 200); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# An X server on a display number it finds free itself.
exec 3>"$scratch/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
within test -s "$scratch/display" || { cat "$scratch/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=":$(cat "$scratch/display")"

# In the xterm: its terminal's name for the test, the program, its status when it ends.
mkdir "$scratch/work"
cat >"$scratch/inside.sh" <<EOF
cd '$scratch/work'
tty >'$scratch/tty.part' && mv '$scratch/tty.part' '$scratch/tty'
'$bin/DOGRUN2'
echo \$? >'$scratch/status'
exec sleep 600
EOF
# xterm heeds the window-size request only with its window operations allowed, which Debian's
# xterm leaves off: its users turn them on with this resource.
xterm -xrm '*allowWindowOps: true' -geometry 80x24 -e sh "$scratch/inside.sh" >"$scratch/xterm.log" 2>&1 &
pids+=($!)
within test -s "$scratch/tty" || { cat "$scratch/xterm.log"; fail "xterm did not start"; }
tty=$(cat "$scratch/tty")
size() { stty -F "$tty" size; }
is() { [ "$(size)" = "$1" ]; }

within is "25 80" || fail "the window was not made 80 by 25: it is $(size) (rows, columns)"

# Typed into the xterm until the handicapper, past its title, takes 4 and quits.
window=$(xdotool search --sync --pid "${pids[1]}" | head -1)
xdotool windowfocus --sync "$window"
for _ in $(seq 60); do
  [ -s "$scratch/status" ] && break
  xdotool key 4
  sleep 0.5
done
[ -s "$scratch/status" ] || fail "the handicapper never quit: no key reached its menu"
[ "$(cat "$scratch/status")" = 0 ] || fail "the handicapper ended with status $(cat "$scratch/status")"
within is "24 80" || fail "the window was not given back its size: it is $(size)"
echo "xterm grew to 80 by 25 for the handicapper and went back to 80 by 24 at its quit"
