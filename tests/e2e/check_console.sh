#!/usr/bin/env bash
# Runs a program on a terminal and checks the text that the terminal was sent.
#
#   check_console.sh EXPECTED... -- COMMAND...
#
# COMMAND runs inside a pseudo-terminal with a UTF-8 locale, so that wine gives a Windows
# program a console and renders that console in UTF-8. Wine adds escape sequences and
# carriage returns of its own, so the text is compared, not the bytes: with those removed,
# the lines of one of the EXPECTED files must appear together, in their order. The exit
# status must be 0.
#
# Text handed to the console as UTF-16 arrives intact whatever its code page; UTF-8 bytes
# written to it as they are come out as the code page's characters instead.
set -u

expected=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  expected+=("$1")
  shift
done
shift
command_line=$(printf '%q ' "$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL [console]: $*" >&2
  exit 1
}

status=0
LC_ALL=C.UTF-8 LANG=C.UTF-8 script --quiet --return --command "$command_line" /dev/null \
  </dev/null >"$work/terminal" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "exit status $status, want 0"

# Control sequences (ESC [ ... final byte), operating system commands (ESC ] ... BEL),
# character set and keypad selections, then carriage returns.
text=$(LC_ALL=C sed -e 's#\x1b\[[0-?]*[ -/]*[@-~]##g' -e 's#\x1b\][^\x07]*\x07##g' \
  -e 's#\x1b[()][0-9A-Za-z]##g' -e 's#\x1b[=>]##g' -e 's#\r##g' "$work/terminal")

for want in "${expected[@]}"; do
  [[ $'\n'"$text"$'\n' == *$'\n'"$(cat "$want")"$'\n'* ]] && exit 0
done
echo "the terminal showed:" >&2
printf '%s\n' "$text" | head -40 >&2
fail "the text holds the lines of none of: ${expected[*]}"
