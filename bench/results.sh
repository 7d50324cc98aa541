# Shared by the bench scripts: turns norvak-bench's output into one line per
# generation, "DATASET SEED NEXT_SEED LOG_CHECKSUM".
bench_results() {
    sed -nE 's/^([^ ]+) +seed ([0-9]+) .* next seed ([0-9]+) +log ([0-9a-f]+) .*/\1 \2 \3 \4/p'
}
