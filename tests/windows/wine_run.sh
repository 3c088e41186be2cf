#!/bin/sh
# Runs a Windows program under Wine in the prefix of this run of the tests.
#   wine_run.sh PREFIX PROGRAM.exe [ARGUMENTS...]
set -eu
export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
shift
[ -f "$1" ] || { echo "$1 is not built: make windows builds it" >&2; exit 1; }
exec wine "$@"
