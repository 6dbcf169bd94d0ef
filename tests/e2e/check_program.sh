#!/usr/bin/env bash
# Runs a program one way and checks what it did.
#
#   check_program.sh CASE EXPECTED... -- COMMAND...
#
# CASE is how standard output is set up:
#   file         a regular file        the bytes must equal one of the EXPECTED files
#   pipe         a pipe, read whole    likewise
#   args         a file, with arguments added to COMMAND; likewise
#   closed       closed
#   full         /dev/full, where every write fails
#   broken-pipe  a pipe whose reader has gone before the program starts
# In every case the exit status must be 0 and standard error must stay empty.
set -u

case_name=$1
shift
expected=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  expected+=("$1")
  shift
done
shift
command=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$work/stdout
err=$work/stderr
fail() {
  echo "FAIL [$case_name]: $*" >&2
  exit 1
}

# Run with SIGPIPE at its default action whatever this shell inherited, so that a
# program that lets a broken pipe kill it is caught.
run() { env --default-signal=PIPE "$@"; }

status=0
case $case_name in
  file) run "${command[@]}" >"$out" 2>"$err" || status=$? ;;
  pipe)
    { run "${command[@]}" 2>"$err"; echo $? >"$work/status"; } | cat >"$out"
    status=$(cat "$work/status")
    ;;
  args) run "${command[@]}" one --two 3 "" "ünï cödé" >"$out" 2>"$err" || status=$? ;;
  closed) run "${command[@]}" >&- 2>"$err" || status=$? ;;
  full) run "${command[@]}" >/dev/full 2>"$err" || status=$? ;;
  broken-pipe)
    # A FIFO opened for reading and writing, then its only reader closed: every write to
    # the other end fails with a broken pipe, deterministically.
    mkfifo "$work/fifo"
    exec 3<>"$work/fifo" 4>"$work/fifo" 3<&-
    run "${command[@]}" >&4 2>"$err" || status=$?
    exec 4>&-
    ;;
  *) fail "unknown case" ;;
esac

[ "$status" -eq 0 ] || fail "exit status $status, want 0"
[ ! -s "$err" ] || fail "standard error not empty: $(head -c 500 "$err")"

case $case_name in
  file | pipe | args)
    for want in "${expected[@]}"; do
      cmp -s "$out" "$want" && exit 0
    done
    echo "got:" >&2
    od -c "$out" | head -40 >&2
    fail "standard output matches none of: ${expected[*]}"
    ;;
esac
exit 0
