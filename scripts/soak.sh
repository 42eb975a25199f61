#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The soak run: the desktop program offscreen, driven through its commands in
# a loop for MINUTES (default 10), checking every step and the resident memory.
# With --anneal: endless annealing with the plot open for an hour's steps
# (216000), and the memory that adds.
#   scripts/soak.sh [MINUTES]
#   scripts/soak.sh --anneal
source "$(dirname "$0")/setup.sh"

if [ "${1:-}" = --anneal ]; then
    ionoscape_install_missing
    ionoscape_build build
    QT_QPA_PLATFORM=offscreen exec build/bin/ionoscape-soak-anneal
fi

minutes=${1:-10}
if ! [[ $minutes =~ ^[0-9]+([.][0-9]+)?$ ]]; then
    echo "usage: scripts/soak.sh [MINUTES]" >&2
    exit 2
fi

ionoscape_install_missing
ionoscape_build build "${IONOSCAPE_TEST_BUILD_OPTIONS[@]}"
ionoscape_test_runtime
QT_QPA_PLATFORM=offscreen build/bin/ionoscape-soak --minutes "$minutes"
