#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the sources, and runs every test: the whole
# suite in build/, a Release build with warnings as errors and its Debian
# package in build-release/, then the core tests again under AddressSanitizer
# and UndefinedBehaviorSanitizer in build-asan/. Each folder is configured
# with exactly its options, whatever its cache held before.
source "$(dirname "$0")/scripts/setup.sh"
ionoscape_install_missing "${IONOSCAPE_BUILD_PACKAGES[@]}" "${IONOSCAPE_TEST_PACKAGES[@]}"
ionoscape_check_format

# --- Licence: every source file carries its SPDX line. ---
ionoscape_check_spdx

# --- The manual pages: mandoc's lint, failing on a warning. ---
mandoc -Tlint -Wwarning desktop/res/ionoscape.1 cli/ionoscape-cli.1 ||
    { echo "error: the manual pages have mandoc warnings (above)" >&2; exit 1; }

# --- The whole suite, every part on. ---
ionoscape_test_runtime
ionoscape_build build "${IONOSCAPE_TEST_BUILD_OPTIONS[@]}"
ionoscape_require_files build bin/ionoscape bin/ionoscape-cli bin/ionoscape-bench
ionoscape_require_tests build install_staged manual_page_ionoscape manual_page_ionoscape_cli desktop_metadata \
    setup_cache_judgement soak_two_cycles test_app_shell test_app_titles_x11 test_startup_options
ionoscape_require_labels build core cli gui
ctest --test-dir build --output-on-failure --parallel "${IONOSCAPE_JOBS:-$(nproc)}"

# --- Release with warnings as errors, as a Debian packager builds it, and its package. ---
# The compiler and linker flags Debian's packages are built with, hardening
# included, less -g (the package strips the programs anyway).
packager_flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
release_cxxflags=()
for flag in $(packager_flags CPPFLAGS) $(packager_flags CXXFLAGS); do
    [ "$flag" = -g ] || release_cxxflags+=("$flag")
done
ionoscape_build build-release -DCMAKE_BUILD_TYPE=Release -DIONOSCAPE_GUI=ON -DIONOSCAPE_TESTS=OFF -DIONOSCAPE_BENCH=OFF \
    -DIONOSCAPE_FUZZ=OFF -DIONOSCAPE_SANITIZE=OFF -DIONOSCAPE_WERROR=ON "-DCMAKE_CXX_FLAGS=${release_cxxflags[*]}" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(packager_flags LDFLAGS)" "-DCMAKE_MODULE_LINKER_FLAGS=$(packager_flags LDFLAGS)"
ionoscape_require_files build-release bin/ionoscape bin/ionoscape-cli
rm -f build-release/ionoscape_*.deb
(cd build-release && cpack -G DEB >/dev/null)
tests/install/check_package.sh build-release

# --- The core under AddressSanitizer and UndefinedBehaviorSanitizer. ---
ionoscape_build build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIONOSCAPE_GUI=OFF -DIONOSCAPE_TESTS=ON \
    -DIONOSCAPE_BENCH=OFF -DIONOSCAPE_FUZZ=OFF -DIONOSCAPE_SANITIZE=ON -DIONOSCAPE_WERROR=ON -DCMAKE_CXX_FLAGS=
ionoscape_require_labels build-asan core
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure --parallel "${IONOSCAPE_JOBS:-$(nproc)}" -L core

# --- The fuzz build (needs clang): both libFuzzer targets built against the
# libraries they fuzz and run for a few seconds each, so the build cannot rot.
if command -v clang++ >/dev/null 2>&1; then
    scripts/fuzz.sh 5
else
    echo "clang++ not found: the fuzz targets were not built" >&2
fi
# --- end of the fuzz build
