#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The set-up's judgement of a build folder's cache (scripts/setup.sh): a
# folder is configured again whenever its cache differs from the options
# asked for, and only then.
#   tests/install/check_setup.sh SCRATCH
set -euo pipefail
scratch=$1
source "$(dirname "$0")/../../scripts/setup.sh" >/dev/null
failures=0

# A folder as CMake leaves it: a cache naming this tree and Ninja, and build.ninja.
make_folder() {
    rm -rf "$scratch" && mkdir -p "$scratch"
    cat >"$scratch/CMakeCache.txt" <<CACHE
CMAKE_HOME_DIRECTORY:INTERNAL=${2:-$IONOSCAPE_ROOT}
CMAKE_GENERATOR:INTERNAL=${3:-Ninja}
CMAKE_BUILD_TYPE:STRING=RelWithDebInfo
CMAKE_CXX_FLAGS:STRING=$1
IONOSCAPE_GUI:BOOL=ON
IONOSCAPE_WERROR:BOOL=TRUE
CACHE
    touch "$scratch/build.ninja"
}

# expect WANTED DESCRIPTION OPTIONS...: WANTED is "configure" or "keep".
expect() {
    local wanted=$1 what=$2 got; shift 2
    if ionoscape_cache_differs "$scratch" "$@" >/dev/null; then got=configure; else got=keep; fi
    if [ "$got" != "$wanted" ]; then
        echo "FAIL: $what: $got, expected $wanted" >&2
        failures=$((failures + 1))
    fi
}

make_folder "-O2 -Wall"
expect keep "the same options" -DIONOSCAPE_GUI=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS=-O2 -Wall"
expect keep "TRUE held for ON" -DIONOSCAPE_WERROR=ON
expect keep "a typed option" -DIONOSCAPE_GUI:BOOL=on
expect configure "the GUI off in the cache" -DIONOSCAPE_GUI=OFF
expect configure "warnings as errors wanted off" -DIONOSCAPE_WERROR=OFF
expect configure "another build type" -DCMAKE_BUILD_TYPE=Release
expect configure "other flags" -DCMAKE_CXX_FLAGS=
expect configure "an option the cache lacks, wanted on" -DIONOSCAPE_SANITIZE=ON
expect keep "an option the cache lacks, wanted off" -DIONOSCAPE_FUZZ=OFF
rm "$scratch/build.ninja"
expect configure "a folder never generated" -DIONOSCAPE_GUI=ON
make_folder "" /somewhere/else
expect configure "a cache of another tree" -DIONOSCAPE_GUI=ON
make_folder "" "$IONOSCAPE_ROOT" "Unix Makefiles"
expect configure "a cache of another generator" -DIONOSCAPE_GUI=ON

rm -rf "$scratch"
[ "$failures" -eq 0 ] || exit 1
echo "set-up judges every cache as expected"
