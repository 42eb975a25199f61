#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: the whole suite, then
# the core tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
source "$(dirname "$0")/scripts/setup.sh"
ionoscape_install_missing
ionoscape_check_format

# The manual pages: mandoc's lint, failing on a warning.
mandoc -Tlint -Wwarning desktop/res/ionoscape.1 cli/ionoscape-cli.1 ||
    { echo "error: the manual pages have mandoc warnings (above)" >&2; exit 1; }

ionoscape_build build -DIONOSCAPE_WERROR=ON
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

ionoscape_build build-asan -DIONOSCAPE_WERROR=ON -DIONOSCAPE_SANITIZE=ON -DIONOSCAPE_GUI=OFF -DIONOSCAPE_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" -L core
