#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The soak run: the desktop program offscreen, driven through its commands in
# a loop for MINUTES (default 10), checking every step and the resident memory.
#   scripts/soak.sh [MINUTES]
source "$(dirname "$0")/setup.sh"

minutes=${1:-10}
if ! [[ $minutes =~ ^[0-9]+([.][0-9]+)?$ ]]; then
    echo "usage: scripts/soak.sh [MINUTES]" >&2
    exit 2
fi

ionoscape_install_missing
ionoscape_build build "${IONOSCAPE_TEST_BUILD_OPTIONS[@]}"
ionoscape_test_runtime
QT_QPA_PLATFORM=offscreen build/bin/ionoscape-soak --minutes "$minutes"
