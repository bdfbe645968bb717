#!/usr/bin/env bash
# Catalogue benchmarks, each as a ratio to a baseline timed in the same run on the same files:
#  - listing with the version check against opening each book and reading its first 256 bytes;
#  - packing the catalogue into a shelf against concatenating the same files with cat.
# Every figure is the median wall time of whole processes, caches warm.
# Usage: bench/run-catalogue.sh [SIZES...]   (default: 10000 100000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
bench=$build/bench/bench_catalogue
gen=$build/bench/gencorpus
[ -x "$bench" ] && [ -x "$gen" ] || { echo "build first (scripts/build.sh)" >&2; exit 1; }

sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10000 100000)
work=$(mktemp -d "${TMPDIR:-/tmp}/bench-catalogue.XXXXXX")
trap 'rm -rf "$work"' EXIT

now() { date +%s%N; }

# Median of the nanosecond figures given, in milliseconds with one decimal.
median_ms() {
    printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END {
        m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2; printf "%.1f", m / 1e6 }'
}

# time_pair RUNS "work command" "baseline command": alternates the two so that both see the
# same state of the machine; prints "work_ms baseline_ms".
time_pair() {
    local runs=$1 work_cmd=$2 base_cmd=$3 t w=() b=()
    bash -c "$work_cmd" >/dev/null
    bash -c "$base_cmd" >/dev/null
    for ((i = 0; i < runs; i++)); do
        t=$(now); bash -c "$work_cmd" >/dev/null; w+=($(($(now) - t)))
        t=$(now); bash -c "$base_cmd" >/dev/null; b+=($(($(now) - t)))
    done
    echo "$(median_ms "${w[@]}") $(median_ms "${b[@]}")"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

declare -A list_ms pack_ms
for n in "${sizes[@]}"; do
    dir=$work/books-$n
    "$gen" --count "$n" "$dir" >/dev/null
    runs=$((n > 50000 ? 5 : 9))
    # No version 1.0 books: the version check then reads every file, its slowest case.
    read -r l lb < <(time_pair $runs "'$bench' list '$dir'" "'$bench' read256 '$dir'")
    read -r p pb < <(time_pair $runs "'$bench' pack '$dir' '$work/out.shelf'" \
        "cd '$dir' && printf '%s\\0' *.book | xargs -0 cat > '$work/out.cat'")
    list_ms[$n]=$l
    pack_ms[$n]=$p
    echo "catalogue of $n books:"
    echo "  listing + version check  ${l} ms   read 256 bytes of each  ${lb} ms   ratio $(ratio "$l" "$lb") (limit 1.5)"
    echo "  packing into a shelf     ${p} ms   cat of the same files   ${pb} ms   ratio $(ratio "$p" "$pb") (limit 1.3)"
    rm -rf "$dir" "$work/out.shelf" "$work/out.cat"
done

if [ ${#sizes[@]} -ge 2 ]; then
    first=${sizes[0]} last=${sizes[-1]}
    echo "growth from $first to $last books ($(ratio "$last" "$first") times the books):"
    echo "  listing $(ratio "${list_ms[$last]}" "${list_ms[$first]}") times, packing $(ratio "${pack_ms[$last]}" "${pack_ms[$first]}") times"
fi
