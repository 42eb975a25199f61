#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop program.
source "$(dirname "$0")/scripts/setup.sh"
ionoscape_install_missing
ionoscape_build build
if [ -x build/bin/ionoscape ]; then
    exec build/bin/ionoscape "$@"
fi
# Until the desktop program is built: the command line on a generated configuration.
build/bin/ionoscape-cli generate --electrons 9 --seed 1 -o build/demo.isc
exec build/bin/ionoscape-cli anneal build/demo.isc --seed 1
