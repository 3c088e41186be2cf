#!/usr/bin/env bash
# Makes sure the Debian packages that a make target needs are on this machine.
#
#   deps.sh run|package|windows|test|lint|fresh-machine [PACKAGE...]
#
# run: what the programs need to build and run (make run, make install).
# package: that and what makes and checks the Debian package (make package).
# windows: that and what cross-builds the programs for Windows into a ZIP (make windows).
# test: all of these and everything the tests use (make test).
# lint: that and clang-tidy, run over the trees that make test builds (make lint).
# fresh-machine: what builds a minimal Debian root to run make test in (make fresh-machine).
# Packages that only one other target needs (the benchmarks' editors, say) are named after.
# As root it installs what is missing with apt-get; otherwise it names the command to run.
set -euo pipefail

run=(cmake g++ make pkg-config libncurses-dev libcups2-dev libasound2-dev)
# file: CPack's dpkg-shlibdeps step looks for the programs with it. groff-base: the manual
# pages are set once, to stop on any warning.
package=(dpkg-dev fakeroot file lintian groff-base)
# groff-base: the manual pages set as text for the ZIP.
windows=(mingw-w64 groff-base)
# wine: the commands of Wine (wine, wineboot, wineserver), which wine64 only recommends.
# gnumeric: its ssconvert opens and saves cards as a spreadsheet does, headless.
test=(libgtest-dev googletest libbenchmark-dev tmux valgrind clang libclang-rt-dev
      cups printer-driver-cups-pdf poppler-utils tesseract-ocr tesseract-ocr-eng alsa-utils
      wine wine64 xterm xvfb xauth xdotool gnumeric)
# clang-tidy: with run-clang-tidy, which runs it over many files at once.
lint=(clang-tidy)
fresh=(debootstrap git)

set_name=${1:-}
[ $# -gt 0 ] && shift
case "$set_name" in
  run) packages=("${run[@]}") ;;
  package) packages=("${run[@]}" "${package[@]}") ;;
  windows) packages=("${run[@]}" "${windows[@]}") ;;
  test) packages=("${run[@]}" "${package[@]}" "${windows[@]}" "${test[@]}") ;;
  lint) packages=("${run[@]}" "${package[@]}" "${windows[@]}" "${test[@]}" "${lint[@]}") ;;
  fresh-machine) packages=("${fresh[@]}") ;;
  *) echo "usage: $0 run|package|windows|test|lint|fresh-machine [PACKAGE...]" >&2; exit 2 ;;
esac
packages+=("$@")

command -v dpkg-query >/dev/null 2>&1 || exit 0   # not Debian: let the build speak
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "These packages are missing: ${missing[*]}" >&2
  echo "Install them with:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
