#!/usr/bin/env bash
# The Debian package, built from this build tree, unpacked into a scratch root and run from
# there: both programs answer --version, and in a terminal the handicapper starts the
# calculator beside it and the calculator the handicapper again.
#
#   package_test.sh BUILD-DIRECTORY
set -euo pipefail
build=$1
scratch=$(mktemp -d)
socket="dogrun-package-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$scratch"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >/dev/null
deb=$(ls "$scratch"/out/dogrun2_*.deb)
dpkg-deb -x "$deb" "$scratch/root"
bin="$scratch/root/usr/bin"
for program in DOGRUN2 oddcal; do
  "$bin/$program" --version | grep -q "^$program " || { echo "$program --version failed"; exit 1; }
done
test -f "$scratch/root/usr/share/man/man1/DOGRUN2.1"
test -f "$scratch/root/usr/share/man/man1/oddcal.1"

command -v tmux >/dev/null || { echo "tmux is missing; make test installs it"; exit 1; }
mkdir "$scratch/work"
tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 -c "$scratch/work" \
  "env TERM=tmux-256color LANG=C.UTF-8 '$bin/DOGRUN2'; echo EXITED \$?; sleep 60"

# Waits up to 20 seconds for the pane to show a text.
waitfor() {
  for _ in $(seq 200); do
    tmux -L "$socket" capture-pane -p | grep -q -- "$1" && return 0
    sleep 0.1
  done
  echo "never saw: $1"; tmux -L "$socket" capture-pane -p; exit 1
}
waitfor "THE HANDICAPPER MENU"
tmux -L "$socket" send-keys 3
waitfor "Run the Stakewise? (Y/N)"
tmux -L "$socket" send-keys y
waitfor "THE STAKEWISE MENU"
tmux -L "$socket" send-keys 7
waitfor "Proudly Presents..."
waitfor "THE HANDICAPPER MENU"
tmux -L "$socket" send-keys 4
waitfor "EXITED 0"
grep -q '^M' "$scratch/work/cap.cfg"
echo "package installed into a scratch root and run from there"
