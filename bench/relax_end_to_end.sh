#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: `ionoscape-cli relax` of the nine-electron file to tolerance 1e-7,
# each method, a build of before beside this one, with hyperfine. Prints the
# median times and their ratio.
#
#   bench/relax_end_to_end.sh BEFORE/ionoscape-cli [NOW/ionoscape-cli] [RUNS]
#
# A build of before: git worktree add /tmp/before <commit>, then configure and
# build it there as usual.
set -euo pipefail
before=${1:?the ionoscape-cli built from before}
now=${2:-build/bin/ionoscape-cli}
runs=${3:-15}
file="$(cd "$(dirname "$0")/.." && pwd)/tests/fuzz/corpus/isc/valid-nine.isc"
command -v hyperfine >/dev/null || { echo "error: hyperfine is not installed" >&2; exit 1; }
json=$(mktemp)
trap 'rm -f "$json"' EXIT
for method in 0 1 2; do
    hyperfine -N --warmup 2 --runs "$runs" --export-json "$json" \
        "$before relax $file --method $method --tolerance 1e-7" \
        "$now relax $file --method $method --tolerance 1e-7" >/dev/null 2>&1
    python3 - "$json" "$method" <<'PY'
import json, statistics, sys
before, now = json.load(open(sys.argv[1]))["results"]
b, n = statistics.median(before["times"]), statistics.median(now["times"])
print(f"method {sys.argv[2]}: before {b * 1e3:7.1f} ms, now {n * 1e3:7.1f} ms (medians of {len(now['times'])}), {b / n:.2f}x")
PY
done
