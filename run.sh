#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the desktop program.
source "$(dirname "$0")/scripts/setup.sh"
ionoscape_install_missing
ionoscape_build build
exec build/bin/ionoscape "$@"
