#!/bin/sh
# The ZIP of make windows: both programs, the README and the manual pages as text; the programs
# need no DLL but Windows' own.
#   programs_test.sh WINDOWS-BUILD-FOLDER
set -eu
build=$1
zip=$(ls "$build"/dogrun2-*-windows-x64.zip 2>/dev/null | head -1)
[ -n "$zip" ] || { echo "no ZIP in $build: make windows makes it" >&2; exit 1; }
list=$(cmake -E tar tf "$zip")
for f in DOGRUN2.exe oddcal.exe README.md DOGRUN2.txt oddcal.txt docs/menu.png; do
  echo "$list" | grep -q "/$f\$" || { echo "the ZIP lacks $f" >&2; exit 1; }
done
grep -q "Tallbrook" "$build/DOGRUN2.txt" || { echo "DOGRUN2.txt is not the manual page" >&2; exit 1; }
# The pages as Windows has the programs: its printer and sound, not the Linux ones.
for page in DOGRUN2 oddcal; do
  # groff fills and justifies the lines: the words may stand apart or on two lines.
  tr -s ' \n' '  ' < "$build/$page.txt" | grep -q "default Windows printer" ||
    { echo "$page.txt does not tell of Windows printing" >&2; exit 1; }
  if grep -n -E -i 'alsa|cups|lpoptions|128 ?\+ ?N|SSH_' "$build/$page.txt" >&2; then
    echo "$page.txt tells of the Linux programs" >&2; exit 1
  fi
done
# The system's own DLLs, which every Windows has.
windows_own='^(KERNEL32|USER32|GDI32|WINSPOOL|WINMM|ADVAPI32|msvcrt)\.(dll|drv)$'
for exe in DOGRUN2 oddcal; do
  dlls=$(x86_64-w64-mingw32-objdump -p "$build/bin/$exe.exe" | sed -n 's/^\tDLL Name: //p')
  echo "$exe.exe: $(echo $dlls)"
  for dll in $dlls; do
    echo "$dll" | grep -Eqi "$windows_own" || { echo "$exe.exe needs $dll" >&2; exit 1; }
  done
done
