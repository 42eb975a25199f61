#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: the whole suite, then
# the core tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
source "$(dirname "$0")/scripts/setup.sh"
ionoscape_install_missing
ionoscape_check_format

ionoscape_build build -DIONOSCAPE_WERROR=ON
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

ionoscape_build build-asan -DIONOSCAPE_WERROR=ON -DIONOSCAPE_SANITIZE=ON -DIONOSCAPE_GUI=OFF -DIONOSCAPE_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" -L core

# --- The fuzz build (needs clang): both libFuzzer targets built against the
# libraries they fuzz and run for a few seconds each, so the build cannot rot.
if command -v clang++ >/dev/null 2>&1; then
    scripts/fuzz.sh 5
else
    echo "clang++ not found: the fuzz targets were not built" >&2
fi
# --- end of the fuzz build
