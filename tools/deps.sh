#!/usr/bin/env bash
# Makes sure the packages the build and the tests need are on this machine.
# As root it installs what is missing with apt-get; otherwise it names the command. Extra
# packages for one target (the fuzzer's compiler, say) may be named as arguments.
set -euo pipefail
# Building: the compiler, ncurses, ALSA, libcups. The tests: GoogleTest, tmux, valgrind, and a
# print server of their own with a PDF printer whose pages they read back (cups,
# printer-driver-cups-pdf, poppler-utils, tesseract-ocr).
packages=(cmake g++ make libncurses-dev libasound2-dev libcups2-dev
          libgtest-dev libbenchmark-dev tmux valgrind
          cups printer-driver-cups-pdf poppler-utils tesseract-ocr "$@")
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
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
