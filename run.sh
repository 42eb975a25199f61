#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop program.
source "$(dirname "$0")/scripts/setup.sh"
ionoscape_install_missing
ionoscape_build build
exec build/bin/ionoscape "$@"
