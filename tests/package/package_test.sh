#!/usr/bin/env bash
# make package's Debian package, installed with dpkg into a scratch root and run from there:
# both programs answer --version by every name they are installed under, and in a terminal the
# handicapper starts the calculator beside it and the calculator the handicapper again. Then
# dpkg takes the package out again and leaves nothing of it behind.
#
#   package_test.sh SOURCE-DIRECTORY PACKAGE-BUILD-DIRECTORY
set -euo pipefail
source=$1
tree=$2
scratch=$(mktemp -d)
socket="dogrun-package-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$scratch"' EXIT
fail() { echo "$*"; exit 1; }

# make package itself builds, runs lintian and stops at an error or warning.
make -C "$source" --no-print-directory package PACKAGE_BUILD="$tree" JOBS=4 >"$scratch/make.log" 2>&1 ||
  { tail -40 "$scratch/make.log"; fail "make package failed"; }
deb=$(ls "$tree"/dogrun2_*.deb)

# The dependencies are dpkg-shlibdeps' findings, with versions, not a list written by hand,
# and libcups2 and libasound2, loaded at run time. The package takes the shared C++ runtime,
# which the distribution's updates reach.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libtinfo6 libasound2 libcups2 libstdc++6 libgcc-s1; do
  [[ ", $depends" == *", $library (>= "[0-9]* ]] || fail "Depends lacks $library: $depends"
done
# Only code is executable: no segment that is both executable and starts at the file's
# beginning, where the headers and constants are.
for program in DOGRUN2 oddcal; do
  ! readelf -lW "$tree/bin/$program" | awk '$1 == "LOAD" && $2 == "0x000000" && /R E/' |
    grep -q . || fail "$program maps its constants executable"
done

# The scratch root's dpkg database holds the packages depended on, as this machine has them,
# and nothing else: dpkg -i checks the dependencies against it.
root=$scratch/root
admin=$root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
touch "$admin/available"
for package in $(sed -E 's/ *\([^)]*\)//g; s/ *\|[^,]*//g; s/,/ /g' <<<"$depends"); do
  dpkg-query -s "$package" >>"$admin/status"
  echo >>"$admin/status"
done
# dpkg as root owns its files as root; anyone else runs it under fakeroot. Its log stays here.
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(fakeroot)
in_root() { "${as_root[@]}" dpkg --root="$root" --log="$scratch/dpkg-log" "$@"; }
in_root -i "$deb" >"$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log"; fail "dpkg -i failed"; }

bin=$root/usr/bin
for name in DOGRUN2 dogrun2 oddcal; do
  program=$(readlink -f "$bin/$name")
  for option in --version -V; do
    out=$("$bin/$name" "$option") || fail "$name $option failed"
    [ "$out" = "$(basename "$program") $(dpkg-deb -f "$deb" Version)" ] || fail "$name $option: $out"
  done
done
# The manual pages, under both names of the handicapper.
man=$root/usr/share/man/man1
for page in DOGRUN2 dogrun2 oddcal; do
  title=$(zcat "$man/$page.1.gz" | grep '^\.TH') || fail "no manual page $page"
  [[ ${title^^} == ".TH ${page^^} 1"* ]] || fail "$page.1.gz: $title"
done

command -v tmux >/dev/null || fail "tmux is missing; make test installs it"
mkdir "$scratch/work"
tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 -c "$scratch/work" \
  "env TERM=tmux-256color LANG=C.UTF-8 '$bin/dogrun2'; echo EXITED \$?; sleep 60"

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

in_root -r dogrun2 >"$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log"; fail "dpkg -r failed"; }
left=$(cd "$root" && find . -mindepth 1 -not -path './var' -not -path './var/lib' \
  -not -path './var/lib/dpkg' -not -path './var/lib/dpkg/*')
[ -z "$left" ] || fail "left behind after dpkg -r: $left"
left=$(ls "$admin/info" | grep '^dogrun2\.' || true)
[ -z "$left" ] || fail "left behind in dpkg's records: $left"
# dpkg keeps the package's record as not installed, and the others' as they were.
status=$(dpkg-query --admindir="$admin" -W -f='${db:Status-Status}' dogrun2 2>/dev/null || true)
[ -z "$status" ] || [ "$status" = not-installed ] || fail "dogrun2 is still $status"
echo "package installed into a scratch root, run from there and removed"
