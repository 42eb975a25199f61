#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/settings-LANGUAGE.png: the Settings dialog in a language, framed
# by a window manager, grabbed under a virtual X server of 1280 x 900.
#   scripts/settings-screenshot.sh LANGUAGE [OUT.png]
# LANGUAGE is "en" or a code with a translation: the program's own, or the
# ionoscape_LANGUAGE.qm the build made, wherever under build/ it lies.
source "$(dirname "$0")/setup.sh"
language=${1:?usage: scripts/settings-screenshot.sh LANGUAGE [OUT.png]}
out=${2:-docs/settings-$language.png}
IONOSCAPE_PACKAGES+=(xvfb openbox x11-utils)
ionoscape_install_missing
ionoscape_build build "${IONOSCAPE_TEST_BUILD_OPTIONS[@]}"
ionoscape_test_runtime
translation=()
if [ "$language" != en ]; then
    qm=$(find build -name "ionoscape_$language.qm" -print -quit)
    [ -n "$qm" ] && translation=("$qm")
fi
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x900x24" tests/desktop/app/with-openbox.sh \
    build/bin/ionoscape-settings-picture "$language" "$out" "${translation[@]}"
