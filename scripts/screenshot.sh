#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/screenshot.png: the real program under Xvfb after annealing,
# relaxation (in the Spectrum palette) and the field, driven through its menus.
#   scripts/screenshot.sh [OUT.png]
source "$(dirname "$0")/setup.sh"
IONOSCAPE_PACKAGES+=(xvfb xdotool imagemagick x11-utils)
ionoscape_install_missing
ionoscape_build build

out=${1:-docs/screenshot.png}
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $program $xvfb 2>/dev/null' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

build/bin/ionoscape >/dev/null 2>&1 &
program=$!
window=
for _ in $(seq 100); do window=$(xdotool search --name '^tarn' 2>/dev/null | head -1) && [ -n "$window" ] && break; sleep 0.1; done
[ -n "$window" ] || { echo "error: the main window did not appear" >&2; exit 1; }
xdotool windowfocus --sync "$window"

menu() { xdotool key --window "$window" "alt+$1"; sleep 0.3; xdotool key --window "$window" "$2"; }
menu s a; sleep 4          # Simulation > Anneal, until the electrons settle
menu p s                   # Palette > Spectrum
menu s p; sleep 5          # Simulation > Calculate Potential, until it converges
menu s f; sleep 1          # Simulation > Calculate Field

eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out"
echo "wrote $out (${WIDTH}x${HEIGHT})"
