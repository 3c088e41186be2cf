#!/bin/sh
# Sets a manual page with groff, every warning on, and fails where groff says anything: groff
# itself only prints its warnings, and a character it cannot set is left out of the page.
#
#   set_manual.sh OUT GROFF-OPTION... PAGE
set -eu
out=$1
shift
messages=$(groff -ww "$@" 2>&1 >"$out") || status=$?
if [ -n "$messages" ] || [ "${status:-0}" -ne 0 ]; then
    printf '%s\n' "$messages" >&2
    [ "$out" = /dev/null ] || rm -f "$out"
    exit 1
fi
