#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the core tests once under valgrind's memcheck, in the build without
# sanitizers (build/). Prints one line per test program; fails on any error.
source "$(dirname "$0")/setup.sh"
IONOSCAPE_PACKAGES+=(valgrind)
ionoscape_install_missing
ionoscape_build build "${IONOSCAPE_TEST_BUILD_OPTIONS[@]}"
mkdir -p build/valgrind
status=0
for test in test_settings test_model test_field test_views test_io; do
    log=build/valgrind/$test.log
    if valgrind --tool=memcheck --error-exitcode=9 --leak-check=full \
            --errors-for-leak-kinds=definite,indirect "build/bin/$test" >"$log" 2>&1; then
        echo "$test: clean ($(grep -m1 -o 'ERROR SUMMARY: [0-9]* errors' "$log"))"
    else
        echo "$test: FAILED, see $log"; status=1
    fi
done
exit $status
