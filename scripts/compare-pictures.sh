#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares the pictures two builds of ionoscape-cli draw: the potential map
# in every palette and the field map, at scales 1 to 4, with the legend on,
# with and without a caption, with and without arrows, for 9 and for 128
# electrons, the equipotentials off. Every pair must be the same file, byte
# for byte (the same pixels, encoded the same way). With contours on the
# pictures are listed as the same or not, for information only.
#
#   scripts/compare-pictures.sh OLD/ionoscape-cli NEW/ionoscape-cli [FOLDER]
#
# FOLDER (default: a fresh temporary folder) keeps the pictures.
set -eu

if [ $# -lt 2 ]; then
    echo "usage: $0 OLD_CLI NEW_CLI [FOLDER]" >&2
    exit 2
fi
old=$1
new=$2
out=${3:-$(mktemp -d)}
mkdir -p "$out"

"$new" generate --electrons 9 --seed 3 -o "$out/e9.isc" >/dev/null
"$new" generate --electrons 128 --seed 11 -o "$out/e128.isc" >/dev/null

pairs=0
differ=0
# relax_both NAME OPTIONS...: the same run with each build.
relax_both() {
    name=$1
    shift
    "$old" relax "$@" --potential-png "$out/$name-old-potential.png" --field-png "$out/$name-old-field.png" >/dev/null
    "$new" relax "$@" --potential-png "$out/$name-new-potential.png" --field-png "$out/$name-new-field.png" >/dev/null
}
same() { cmp -s "$out/$1-old-$2.png" "$out/$1-new-$2.png"; }

for electrons in 9 128; do
    for scale in 1 2 3 4; do
        for palette in 0 1 2 3 4 5 6; do
            for extra in "" "--caption" "--arrows"; do
                name="e$electrons-s$scale-p$palette${extra:+-${extra#--}}"
                # shellcheck disable=SC2086 # $extra is one option or none
                relax_both "$name" "$out/e$electrons.isc" --legend --scale "$scale" --palette "$palette" $extra
                for map in potential field; do
                    pairs=$((pairs + 1))
                    if ! same "$name" "$map"; then
                        echo "differ: $name $map"
                        differ=$((differ + 1))
                    fi
                done
            done
        done
    done
done

for spacing in 0.05 0.25; do
    name="e128-s4-contours$spacing"
    relax_both "$name" "$out/e128.isc" --legend --scale 4 --palette 5 --contours "$spacing"
    if same "$name" potential; then
        echo "with contours every $spacing: the same"
    else
        echo "with contours every $spacing: they differ (only the contour lines and labels may)"
    fi
done

echo "$pairs pairs without contours compared in $out, $differ differ"
[ "$differ" -eq 0 ]
