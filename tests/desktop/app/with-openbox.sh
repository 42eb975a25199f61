#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command under a window manager on the X server in $DISPLAY: openbox
# is started, waited for until it has taken the screen, and stopped when the
# command ends. The command's exit status is the script's.
#   with-openbox.sh COMMAND [ARGUMENTS...]
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ]; then
        echo "with-openbox.sh: openbox did not take the screen" >&2
        kill "$wm" 2>/dev/null
        exit 1
    fi
    sleep 0.05
done
"$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit "$status"
