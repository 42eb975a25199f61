#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Searches again for the best known energies and rewrites the table the
# program ships, core/model/BestKnownTable.cpp. Builds the search tool in
# build/ first. Takes a few minutes on six threads (the most it uses, as the
# machine is shared); the options are passed to the tool:
#   scripts/best_known.sh [--threads T] [--starts S] [--hops H] [--seed SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --parallel 5 --target ionoscape-best-known
table=core/model/BestKnownTable.cpp
build/bin/ionoscape-best-known --starts 1000 --hops 20000 "$@" >"$table.new"
mv "$table.new" "$table"
echo "written: $table"
