#!/usr/bin/env bash
# Checks that a Windows program loads no DLL beyond those every Windows system has, so that
# it runs where nothing was installed: no C++ runtime, libgcc or winpthreads DLL beside it.
#
#   check_imports.sh OBJDUMP PROGRAM.exe
set -euo pipefail
objdump=$1
program=$2

# The system's own: the kernel, its native layer, the C runtime that ships with Windows,
# and the user interface and security libraries the runtime may pull in.
system_dlls='^(kernel32|ntdll|msvcrt|user32|advapi32)\.dll$'

dlls=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
[ -n "$dlls" ] || { echo "FAIL: no imports read from $program" >&2; exit 1; }
foreign=$(printf '%s\n' "$dlls" | grep -viE "$system_dlls" || true)
if [ -n "$foreign" ]; then
  echo "FAIL: $program needs DLLs that Windows does not ship:" >&2
  sed 's/^/  /' <<<"$foreign" >&2
  exit 1
fi
