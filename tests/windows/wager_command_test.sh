#!/bin/sh
# oddcal.exe's commands under Wine, standard output to a file: each command's bytes the same as
# the Linux build writes, and bad input named on standard error with status 2.
#   wager_command_test.sh PREFIX WINDOWS-BIN-FOLDER LINUX-ODDCAL
set -eu
prefix=$1 exe=$2/oddcal.exe linux=$3
run=$(dirname "$0")/wine_run.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
fail() { echo "$*" >&2; exit 1; }

same() {
    "$run" "$prefix" "$exe" "$@" > got.txt || fail "$*: status $?"
    "$linux" "$@" > linux.txt
    cmp linux.txt got.txt || { od -c got.txt | head -20 >&2; fail "$* differs from Linux's"; }
}
same --ticket "trifecta box 1 2 3 4 5" --spend 20 --dividend 245.60 --list
grep -q '^A \$245.60 DIVIDEND PAYS \$81.85$' got.txt || fail "the worked flexi is not \$81.85"
same --odds 2.37
same --dutch --stake 100 -- 3/1 5/1 -150
same --kelly 25% 4/1 --bank 500

status=0
"$run" "$prefix" "$exe" --odds 5-0 > out.txt 2> err.txt || status=$?
[ "$status" = 2 ] || fail "bad odds: status $status, not 2"
grep -q '^oddcal: --odds: "5-0" is not odds: the second number is 0' err.txt ||
    fail "no fault told: $(cat err.txt)"
[ ! -s out.txt ] || fail "bad odds printed: $(cat out.txt)"
[ "$(ls)" = "err.txt
got.txt
linux.txt
out.txt" ] || fail "a command wrote a file: $(ls)"
echo "--ticket, --odds, --dutch and --kelly under Wine: the bytes of Linux"
