#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/instruments.png, docs/handout.png and docs/convergence.png: the
# program's own windows in a lesson's states, grabbed under a virtual X server.
#   scripts/screenshots.sh [OUT_FOLDER]
source "$(dirname "$0")/setup.sh"
ionoscape_install_missing
ionoscape_build build "${IONOSCAPE_TEST_BUILD_OPTIONS[@]}"
ionoscape_test_runtime
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1400x900x24" build/bin/ionoscape-screenshots "${1:-docs}"
