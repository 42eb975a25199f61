#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/projector-readout.png: the main window maximised on a 1920 x 1080
# screen under openbox, the potential map at Fit with the readout and pins.
#   scripts/projector-screenshot.sh [OUT.png]
source "$(dirname "$0")/setup.sh"
IONOSCAPE_PACKAGES+=(xvfb openbox x11-utils)
ionoscape_install_missing
ionoscape_build build "${IONOSCAPE_TEST_BUILD_OPTIONS[@]}"
ionoscape_test_runtime
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" tests/desktop/app/with-openbox.sh \
    build/bin/ionoscape-projector-screenshot "${1:-docs/projector-readout.png}"
