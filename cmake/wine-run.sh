#!/bin/sh
# Runs a Windows program under wine, in a wine prefix that is made on its first use.
#
#   wine-run.sh PREFIX PROGRAM [ARG...]
#
# Wine's own diagnostics are off, so that the program's standard error holds only what the
# program wrote, and so are the offers to install Mono and Gecko, which nothing here uses.
set -eu
prefix=$1
shift
case $prefix in /*) ;; *) prefix=$PWD/$prefix ;; esac  # wine takes only an absolute one
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# Making a prefix takes seconds and reports on standard error; runs that start together
# wait for the one that makes it.
if [ ! -e "$prefix/.made" ]; then
  mkdir -p "$(dirname "$prefix")"
  flock "$prefix.lock" sh -c '
    [ -e "$WINEPREFIX/.made" ] && exit 0
    if ! wine wineboot --init >/dev/null 2>&1; then
      echo "wine-run.sh: cannot make the wine prefix $WINEPREFIX" >&2
      exit 1
    fi
    touch "$WINEPREFIX/.made"'
fi
exec wine "$@"
