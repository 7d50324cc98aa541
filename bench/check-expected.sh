#!/bin/bash
# Runs the bench's generations and compares every next seed and log checksum
# with the record in expected.txt; fails on any difference.
# Usage: check-expected.sh BENCH_BINARY EXPECTED_FILE [DATASET...]
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/results.sh"
bench="$1"
expected="$2"
shift 2
datasets=("$@")
if [ ${#datasets[@]} -eq 0 ]; then
    datasets=($(grep -v '^#' "$expected" | awk '{print $1}' | uniq))
fi

output="$(QT_QPA_PLATFORM=offscreen "$bench" --no-refresh --no-import "${datasets[@]}" 2>&1)"
status=$?
if grep -q "No benchmark directory" <<<"$output"; then
    echo "No benchmark datasets beside the source tree; nothing to compare."
    exit 77
fi
if [ $status -ne 0 ]; then
    echo "$output"
    echo "norvak-bench failed with exit code $status."
    exit 1
fi

wanted="$(grep -v '^#' "$expected" | grep -E "^($(IFS='|'; echo "${datasets[*]}")) " | sort)"
found="$(bench_results <<<"$output" | sort)"
if [ "$wanted" != "$found" ]; then
    echo "Results differ from $expected (- expected, + found):"
    diff <(echo "$wanted") <(echo "$found")
    exit 1
fi
echo "$(wc -l <<<"$found") generations as recorded."
