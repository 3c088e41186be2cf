#!/bin/sh
# DOGRUN2.exe --rate under Wine, its standard output to a file: the CSV byte for byte (each
# line ended by one CR LF), and the plain text the same bytes as the Linux build writes; the
# options read in any order; a card at fault told on standard error with the status of a
# skipped card; --score with its intervals, --score --by and --report the bytes of Linux.
#   card_command_test.sh PREFIX WINDOWS-BIN-FOLDER LINUX-DOGRUN2
set -eu
prefix=$1 exe=$2/DOGRUN2.exe linux=$3
run=$(dirname "$0")/wine_run.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
fail() { echo "$*" >&2; exit 1; }

race='SARATOGA,2026-12-24,FIFTH RACE 5/16 MILE'
{
  printf 'track,date,description,dog,last_time,last_class,class_tonight,box,rail,wide,'
  printf 'turn1,turn2,turn3,turn4,beaten_favorite,top_kennel,last_raced,first_at_track,'
  printf 'listed,rating,fin,paid\r\n'
  printf '%s,1 \303\211CLAIR,31.50,2,3,1,2,0,1,2,3,5,N,Y,2026-12-14,N,Y,,,\r\n' "$race"
  printf '%s,2 WIDE BOY,46.50,3,2,8,0,1,9,9,9,1,Y,N,2026-11-24,Y,Y,,,\r\n' "$race"
} > race.csv
printf 'track\n' > bad.csv
sed -e '2s/,,,\r$/,,1,7.40\r/' -e '3s/,,,\r$/,,2,\r/' race.csv > results.csv

{
  printf 'card,rank,dog,rating,base,speed,class,box,style,early_speed,beaten_favorite,'
  printf 'top_kennel,layoff,class_change,shipper,win_chance,fair_odds,fair_price,odds,edge,'
  printf 'overlay\r\n'
  # Ratings 121 and 64 at the default beta 0.035: 1 / (1 + e^(-0.035 * 57)) is 0.8803.
  printf 'race.csv,1,1 \303\211CLAIR,121,50,7,10,5,26,18,0,5,10,D,N,0.8803,1-9,2.27,,,\r\n'
  printf 'race.csv,2,2 WIDE BOY,64,50,-1,-10,5,10,5,5,0,30,U,Y,0.1197,7-1,16.70,,,\r\n'
} > expected.csv

"$run" "$prefix" "$exe" --rate --csv race.csv > got.csv || fail "--rate --csv: status $?"
cmp expected.csv got.csv || { od -c got.csv | head -20 >&2; fail "--csv is not byte for byte"; }

# The options in any order, "--" before a card, as getopt_long of mingw-w64 reads them.
for order in "--csv --rate race.csv" "race.csv --csv --rate" "--rate --csv -- race.csv"; do
  # shellcheck disable=SC2086 # the words of the order are the arguments
  "$run" "$prefix" "$exe" $order > got.csv || fail "$order: status $?"
  cmp expected.csv got.csv || fail "$order: not the table of --rate --csv race.csv"
done
status=0
"$run" "$prefix" "$exe" --score --print race.csv 2> err.txt || status=$?
[ "$status" = 2 ] || fail "--score --print: status $status, not 2"
grep -q '^DOGRUN2: unknown option "--print" for --score' err.txt || fail "$(cat err.txt)"

# The figures and intervals as Linux prints them, whatever the C library's rounding.
for command in "--score results.csv" "--score --by box results.csv" \
               "--score --by layoff --csv results.csv" "--report results.csv"; do
  # shellcheck disable=SC2086 # the words of the command are the arguments
  "$run" "$prefix" "$exe" $command > got.txt || fail "$command: status $?"
  # shellcheck disable=SC2086
  "$linux" $command > linux.txt
  grep -q . linux.txt || fail "$command: no output on Linux"
  cmp linux.txt got.txt || { od -c got.txt | head -20 >&2; fail "$command differs from Linux's"; }
done

"$run" "$prefix" "$exe" --rate race.csv > got.txt || fail "--rate: status $?"
"$linux" --rate race.csv > linux.txt
cmp linux.txt got.txt || { od -c got.txt | head -20 >&2; fail "--rate differs from Linux's"; }

status=0
"$run" "$prefix" "$exe" --rate bad.csv race.csv > /dev/null 2> err.txt || status=$?
[ "$status" = 1 ] || fail "a card skipped: status $status, not 1"
grep -q '^bad.csv:1: column date: missing' err.txt || fail "no fault told: $(cat err.txt)"
echo "the card commands under Wine: the bytes of Linux, the options in any order"
