#!/usr/bin/env bash
# Installs, from Debian's packages, whatever of the build and test tools this machine lacks.
# Usage: install-deps.sh [GROUP...]   groups: build (the default), and the ones below.
set -euo pipefail

declare -A probe=(
  [cmake]="command -v cmake"
  [ninja-build]="command -v ninja"
  [g++]="command -v g++"
  [libgtest-dev]="test -f /usr/include/gtest/gtest.h"
  [g++-mingw-w64-i686]="command -v i686-w64-mingw32-g++-posix"
  [googletest]="test -f /usr/src/googletest/CMakeLists.txt"
  [wine]="command -v wine"
  [wine32:i386]="test -x /usr/lib/wine/wine"
  [clang]="command -v clang++"
  [libclang-rt-14-dev]="compgen -G '/usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a'"
)
groups=("${@:-build}")
wanted=()
for group in "${groups[@]}"; do
  case $group in
    build) wanted+=(cmake ninja-build g++ libgtest-dev) ;;
    windows) wanted+=(cmake ninja-build g++-mingw-w64-i686 googletest wine wine32:i386) ;;
    fuzz) wanted+=(clang libclang-rt-14-dev) ;;
    *) echo "install-deps.sh: unknown group $group" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${wanted[@]}"; do
  eval "${probe[$package]}" >/dev/null 2>&1 || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
# wine32 is an i386 package, which apt offers only once that architecture is added.
if [[ " ${missing[*]} " == *":i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo[@]}" dpkg --add-architecture i386
fi
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq "${missing[@]}"
