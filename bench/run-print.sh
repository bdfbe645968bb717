#!/usr/bin/env bash
# Printing a report of 100,000 books at 100 % into a PDF page by page: pages, seconds and peak
# memory; beside it the toolkit's own document printing, which the window used before, over
# 10,000 books (it prints one blank page past about 2,400 pages), and the page-by-page
# printing of the same 10,000 books (aim: no slower per page). Then a report of one paragraph
# of about 1 MB (the comment of one book, word wrap on) beside the same length of text in
# 5,000 paragraphs (a comment of 200 characters in each of 5,000 books), both printed page by
# page: seconds against seconds (aim: at most 2).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
small=$(mktemp -d)
large=$(mktemp -d)
long=$(mktemp -d)
many=$(mktemp -d)
trap 'rm -rf "$small" "$large" "$long" "$many"' EXIT
"$build/bench/gencorpus" --synthetic --count "${PRINT_BOOKS:-100000}" "$large" >/dev/null
"$build/bench/gencorpus" --synthetic --count "${PRINT_BASELINE_BOOKS:-10000}" "$small" >/dev/null
"$build/bench/gencorpus" --synthetic --count 1 --comment-chars 1000000 "$long" >/dev/null
"$build/bench/gencorpus" --synthetic --count 5000 --comment-chars 200 "$many" >/dev/null
# The figures of one run, and its peak resident memory (report and window included).
run() {
    local t
    t=$(mktemp)
    /usr/bin/time -v -o "$t" "$@"
    echo "  peak resident memory: $(($(sed -n 's/.*Maximum resident set size (kbytes): //p' "$t") / 1024)) MB"
    rm -f "$t"
}
per_page() { sed -n 's/.*, \([0-9.]*\) ms per page.*/\1/p'; }
seconds() { sed -n 's/.* in \([0-9.]*\) s, .*/\1/p'; }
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
# A report of the comments alone: one paragraph for each book.
long_run=$(run "$build/bench/bench_print" pages "$long" %c)
echo "$long_run"
many_run=$(run "$build/bench/bench_print" pages "$many" %c)
echo "$many_run"
awk -v l="$(echo "$long_run" | seconds)" -v m="$(echo "$many_run" | seconds)" 'BEGIN {
    printf "seconds, one paragraph of 1 MB against the same text in 5,000 paragraphs: %.2f\n", l / m
}'
