#!/usr/bin/env bash
# Runs clang-tidy (Debian package clang-tidy-19) over the files given, or over src/ and tools/.
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
source "$root/scripts/setup.sh"

install_packages check
build dev
cd "$root"
(($#)) || set -- src tools
find "$@" -name '*.cpp' | xargs -P "$(nproc)" -n 4 clang-tidy-19 -p build/dev --quiet
