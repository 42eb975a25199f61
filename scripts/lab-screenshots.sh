#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/error-map.png and docs/omega-curve.png: the error map of a Jacobi
# relaxation partway and the omega curve, grabbed under a virtual X server of
# 1280 x 900 with a window manager.
#   scripts/lab-screenshots.sh [OUT_FOLDER]
source "$(dirname "$0")/setup.sh"
ionoscape_install_missing
ionoscape_build build "${IONOSCAPE_TEST_BUILD_OPTIONS[@]}"
ionoscape_test_runtime
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x900x24" tests/desktop/app/with-openbox.sh \
    build/bin/ionoscape-lab-screenshots "${1:-docs}"
