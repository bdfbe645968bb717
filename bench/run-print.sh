#!/usr/bin/env bash
# Printing a report of 100,000 books at 100 % into a PDF page by page: pages, seconds and peak
# memory; beside it the toolkit's own document printing, which the window used before, over
# 10,000 books (it prints one blank page past about 2,400 pages), and the page-by-page
# printing of the same 10,000 books (aim: no slower per page).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
small=$(mktemp -d)
large=$(mktemp -d)
trap 'rm -rf "$small" "$large"' EXIT
"$build/bench/gencorpus" --synthetic --count "${PRINT_BOOKS:-100000}" "$large" >/dev/null
"$build/bench/gencorpus" --synthetic --count "${PRINT_BASELINE_BOOKS:-10000}" "$small" >/dev/null
# The figures of one run, and its peak resident memory (report and window included).
run() {
    local t
    t=$(mktemp)
    /usr/bin/time -v -o "$t" "$@"
    echo "  peak resident memory: $(($(sed -n 's/.*Maximum resident set size (kbytes): //p' "$t") / 1024)) MB"
    rm -f "$t"
}
per_page() { sed -n 's/.*, \([0-9.]*\) ms per page.*/\1/p'; }
new_large=$(run "$build/bench/bench_print" pages "$large")
echo "$new_large"
new_small=$(run "$build/bench/bench_print" pages "$small")
echo "$new_small"
old_small=$(run "$build/bench/bench_print" document "$small")
echo "$old_small"
n=$(echo "$new_small" | per_page)
o=$(echo "$old_small" | per_page)
l=$(echo "$new_large" | per_page)
awk -v n="$n" -v o="$o" -v l="$l" 'BEGIN {
    printf "per page, page by page against the document printing over the same report: %.2f\n", n / o
    printf "per page, 100,000 books page by page against 10,000 by the document printing: %.2f\n", l / o
}'
