#!/bin/bash
# Compares the benches of two builds: runs their norvak-bench alternately,
# ROUNDS times (default 5, at least 5), and prints per dataset and measure
# the median of each build, old/new, and whether every next seed and log
# checksum of the new build equals the old one's (in every round).
# Usage: compare.sh OLD_BUILD_DIR NEW_BUILD_DIR [DATASET...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/results.sh"
if [ $# -lt 2 ]; then
    echo "Usage: $0 OLD_BUILD_DIR NEW_BUILD_DIR [DATASET...]" >&2
    exit 2
fi
old="$1/norvak-bench"
new="$2/norvak-bench"
shift 2
for bench in "$old" "$new"; do
    if [ ! -x "$bench" ]; then
        echo "No benchmark program $bench" >&2
        exit 2
    fi
done
rounds="${ROUNDS:-5}"
if [ "$rounds" -lt 5 ]; then
    rounds=5
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for round in $(seq 1 "$rounds"); do
    # The build that starts alternates, so neither always runs on a warm or
    # a cold machine.
    if [ $((round % 2)) -eq 1 ]; then order="old new"; else order="new old"; fi
    for side in $order; do
        bench="$old"
        [ "$side" = new ] && bench="$new"
        echo "round $round/$rounds: $side" >&2
        QT_QPA_PLATFORM=offscreen "$bench" "$@" > "$work/$side.$round" 2> /dev/null
    done
done

# Every round of both builds must give the results of the old build's first.
verdicts="$work/verdicts"
: > "$verdicts"
reference="$(bench_results < "$work/old.1")"
for dataset in $(awk '{print $1}' <<<"$reference" | uniq); do
    verdict=equal
    for file in "$work"/old.* "$work"/new.*; do
        if [ "$(bench_results < "$file" | grep "^$dataset ")" != \
             "$(grep "^$dataset " <<<"$reference")" ]; then
            verdict=DIFFERENT
        fi
    done
    echo "$dataset $verdict" >> "$verdicts"
done

awk -v verdicts="$verdicts" '
function median(list,    n, values, i, j, t) {
    n = split(list, values, " ")
    for (i = 2; i <= n; ++i)
        for (j = i; j > 1 && values[j - 1] + 0 > values[j] + 0; --j) {
            t = values[j]; values[j] = values[j - 1]; values[j - 1] = t
        }
    if (n == 0) return ""
    return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
}
function note(side, dataset, measure, value) {
    key = dataset SUBSEP measure
    if (!(key in seen)) { seen[key] = 1; order[++count] = key }
    samples[side, key] = samples[side, key] " " value
}
BEGIN {
    while ((getline line < verdicts) > 0) { split(line, v, " "); verdict[v[1]] = v[2] }
}
{
    side = FILENAME; sub(/.*\//, "", side); sub(/\..*/, "", side)
    if ($2 == "seed") {
        note(side, $1, "generation s", $4)
    } else if ($2 == "refresh") {
        note(side, $1, "refresh s", $3)
        note(side, $1, "refresh again s", $6)
    } else if ($2 == "import") {
        note(side, $1, "import s", $3)
    } else {
        next
    }
    # The process peak so far; the last line of a dataset holds its value.
    peak[FILENAME, $1] = $(NF - 1)
    files[FILENAME] = side
}
END {
    for (key in peak) {
        split(key, part, SUBSEP)
        peakSamples[files[part[1]], part[2]] = peakSamples[files[part[1]], part[2]] " " peak[key]
    }
    printf "%-9s %-16s %10s %10s %9s  %s\n", "dataset", "measure", "old", "new", "old/new", "results"
    last = ""
    for (i = 1; i <= count; ++i) {
        split(order[i], part, SUBSEP)
        dataset = part[1]
        o = median(samples["old", order[i]]); n = median(samples["new", order[i]])
        printf "%-9s %-16s %10.3f %10.3f %8.2fx  %s\n", dataset, part[2], o, n,
               (n > 0 ? o / n : 0), verdict[dataset] == "" ? "-" : verdict[dataset]
        if (i == count || index(order[i + 1], dataset SUBSEP) != 1) {
            o = median(peakSamples["old", dataset]); n = median(peakSamples["new", dataset])
            printf "%-9s %-16s %10d %10d %8.2fx  %s\n", dataset, "peak MB", o, n,
                   (n > 0 ? o / n : 0), verdict[dataset] == "" ? "-" : verdict[dataset]
        }
    }
}' "$work"/old.* "$work"/new.*
