#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/projector-field-lines.png: the potential map maximised at Fit on
# a 1920 x 1080 screen under a window manager, with legend, equipotentials,
# arrows and field lines.
#   scripts/field-lines-screenshot.sh [OUT_FOLDER]
source "$(dirname "$0")/setup.sh"
ionoscape_install_missing
ionoscape_build build "${IONOSCAPE_TEST_BUILD_OPTIONS[@]}"
ionoscape_test_runtime
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" tests/desktop/app/with-openbox.sh \
    build/bin/ionoscape-field-lines-screenshot "${1:-docs}"
