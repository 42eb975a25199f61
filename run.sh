#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running need, builds the programs into
# build-run/ (its own folder and options, whatever other builds hold), and
# starts the desktop program with the arguments given.
source "$(dirname "$0")/scripts/setup.sh"
ionoscape_install_missing "${IONOSCAPE_BUILD_PACKAGES[@]}"
ionoscape_build build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIONOSCAPE_GUI=ON -DIONOSCAPE_TESTS=OFF \
    -DIONOSCAPE_BENCH=OFF -DIONOSCAPE_FUZZ=OFF -DIONOSCAPE_SANITIZE=OFF -DIONOSCAPE_WERROR=OFF -DCMAKE_CXX_FLAGS=
ionoscape_require_files build-run bin/ionoscape bin/ionoscape-cli
exec build-run/bin/ionoscape "$@"
