#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/screenshot.png: the real program under Xvfb after annealing,
# relaxation (in the Spectrum palette) and the field, driven through its menus.
#   scripts/screenshot.sh [OUT.png]
source "$(dirname "$0")/setup.sh"
IONOSCAPE_PACKAGES+=(xvfb xdotool imagemagick x11-utils)
ionoscape_install_missing
ionoscape_build build "${IONOSCAPE_TEST_BUILD_OPTIONS[@]}"

out=${1:-docs/screenshot.png}
# Xvfb picks a free display itself and writes its number to descriptor 3.
numberfile=$(mktemp)
program=
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $program $xvfb 2>/dev/null; rm -f "$numberfile"' EXIT
for _ in $(seq 100); do
    [ -s "$numberfile" ] && break
    kill -0 "$xvfb" 2>/dev/null || { echo "error: Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
[ -s "$numberfile" ] || { echo "error: Xvfb named no display within 10 s" >&2; exit 1; }
export DISPLAY=:$(tr -d '[:space:]' <"$numberfile")
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "error: the virtual display $DISPLAY does not answer" >&2; exit 1; }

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
