#!/bin/sh
# The scratch Wine prefix of one run of the tests: made before the first Wine test and removed
# after the last, so that Wine's slow first start in a new prefix comes once a run.
#   wine_prefix.sh make|remove PREFIX
set -eu
action=$1
export WINEPREFIX="$2" WINEDEBUG=-all
# No Mono and no Gecko (nothing to fetch them from), no window.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
case $action in
make)
  [ -e "$WINEPREFIX" ] && { wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"; }
  start=$(date +%s%N)
  wineboot -i >/dev/null 2>&1
  wineserver -w
  echo "Wine prefix made in $(( ($(date +%s%N) - start) / 1000000 )) ms: $WINEPREFIX"
  ;;
remove)
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
  ;;
esac
