#!/usr/bin/env bash
# A configure that fails (here for a compiler that is not there, as before its package is
# installed) leaves nothing that makes the next make take the tree for configured, nor keeps
# what it found: the next make configures it again, afresh, and succeeds.
#
#   configure_retry_test.sh SOURCE-DIRECTORY
set -euo pipefail
source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "$*"; exit 1; }
configure() { make -C "$source" --no-print-directory configure BUILD="$scratch/build"; }

CXX=/nonexistent/c++ configure >"$scratch/first.log" 2>&1 &&
  { cat "$scratch/first.log"; fail "the configure without a compiler did not fail"; }
grep -q "/nonexistent/c++" "$scratch/first.log" ||
  { cat "$scratch/first.log"; fail "the first configure failed otherwise"; }
configure >"$scratch/second.log" 2>&1 || { cat "$scratch/second.log"; fail "make failed again"; }
grep -q "Generating done" "$scratch/second.log" ||
  { cat "$scratch/second.log"; fail "the second make did not configure"; }
test -f "$scratch/build/Makefile" || fail "no Makefile after the second configure"
echo "the failed configure was done again by the next make"
