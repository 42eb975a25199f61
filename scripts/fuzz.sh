#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the configuration reader and ionoscape-cli's option parser with
# libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer, both targets
# at once, each for SECONDS (default 600), seeded from tests/fuzz/corpus.
# What the fuzzer adds goes to build-fuzz/corpus, never to the committed
# corpus; inputs that break a target land in build-fuzz/findings.
# Usage: scripts/fuzz.sh [SECONDS]
source "$(dirname "$0")/setup.sh"

seconds=${1:-600}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: scripts/fuzz.sh [SECONDS]" >&2
    exit 2
fi
ionoscape_install_missing

dir=build-fuzz
if [ ! -f "$dir/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DIONOSCAPE_FUZZ=ON -DIONOSCAPE_GUI=OFF -DIONOSCAPE_TESTS=OFF -DIONOSCAPE_BENCH=OFF
fi
cmake --build "$dir" --parallel "$(nproc)" --target fuzz_isc_parse fuzz_cli_options

# name, target, longest input
targets=("isc fuzz_isc_parse 8192" "cli fuzz_cli_options 4096")

run_one() {
    local name=$1 target=$2 maxlen=$3
    local corpus=$dir/corpus/$name findings=$dir/findings/$name/
    mkdir -p "$corpus" "$findings"
    cp tests/fuzz/corpus/"$name"/* "$corpus"/
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$dir/bin/$target" -max_total_time="$seconds" -max_len="$maxlen" -timeout=10 -rss_limit_mb=2048 \
        -dict=tests/fuzz/"$name".dict -artifact_prefix="$findings" -print_final_stats=1 \
        "$corpus" >"$dir/logs/$name.log" 2>&1
}

mkdir -p "$dir/logs"
pids=()
for t in "${targets[@]}"; do
    read -r name target maxlen <<<"$t"
    echo "fuzzing $target for $seconds s (log: $dir/logs/$name.log)"
    run_one "$name" "$target" "$maxlen" &
    pids+=($!)
done
statuses=()
for pid in "${pids[@]}"; do
    if wait "$pid"; then statuses+=(0); else statuses+=($?); fi
done

# The figures of each run, from libFuzzer's log.
failed=0
for i in "${!targets[@]}"; do
    read -r name target maxlen <<<"${targets[$i]}"
    log=$dir/logs/$name.log
    stat() { sed -n "s/^stat::$1: *//p" "$log" | tail -n 1; }
    last=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -n 1)
    findings=$(find "$dir/findings/$name" -type f | wc -l)
    echo
    echo "== $target"
    echo "runs:       $(stat number_of_executed_units)"
    echo "exec/s:     $(stat average_exec_per_sec)"
    echo "coverage:   $(sed -n 's/.*cov: \([0-9]*\).*/\1/p' <<<"$last") edges, $(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last") features"
    echo "corpus:     $(sed -n 's/.* corp: \([^ ]*\).*/\1/p' <<<"$last") (inputs/size), $(stat new_units_added) new"
    echo "peak RSS:   $(stat peak_rss_mb) MB"
    echo "findings:   $findings in $dir/findings/$name (exit status ${statuses[$i]})"
    if [ "${statuses[$i]}" -ne 0 ] || [ "$findings" -ne 0 ]; then
        failed=1
        grep -m 3 -E 'ERROR: |runtime error|option parser:|configuration reader:' "$log" || true
    fi
done
exit "$failed"
