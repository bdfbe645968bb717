#!/usr/bin/env bash
# Kestrune extracting a shelf of N books (packed by the catalogue's shelf writer from the
# benchmark corpus, answers piped in), against a minimal awk splitter that writes the same
# book files, in the same run; then Kestrune's peak memory for that shelf (GNU time -v).
#   bench/run-kestrune.sh [BOOKS] [ROUNDS]     (defaults 10000 and 5)
set -euo pipefail
cd "$(dirname "$0")/.."
books=${1:-10000}
rounds=${2:-5}
build=${BUILD_DIR:-build}
work=$(mktemp -d "${TMPDIR:-/tmp}/kestrune-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

"$build/bench/gencorpus" --count "$books" "$work/corpus" >/dev/null
"$build/tests/support/kestrune_pack" "$work/corpus" "$work/books.shelf"
shelf_bytes=$(stat -c %s "$work/books.shelf")

now() { date +%s%N; }
run_kestrune() { # out folder
    mkdir "$1"
    # No listing, the output folder typed at the console chooser, Enter at the pause.
    printf 'no\n%s\n\n' "$1" |
        env -u DISPLAY -u WAYLAND_DISPLAY "$build/src/kestrune" "$work/books.shelf" >"$work/log"
    grep -q '^Saving book files... Done\.$' "$work/log"
}
run_awk() {
    mkdir "$1"
    awk -v dir="$1" -f bench/kestrune-split.awk "$work/books.shelf"
}

k_times=() a_times=()
for ((r = 0; r < rounds; r++)); do
    rm -rf "$work/k" "$work/a"
    t0=$(now); run_kestrune "$work/k"; t1=$(now); run_awk "$work/a"; t2=$(now)
    k_times+=($((t1 - t0))) a_times+=($((t2 - t1)))
done
# Both wrote the same files, byte for byte.
diff -r "$work/k" "$work/a" >/dev/null || { echo "kestrune and awk disagree" >&2; exit 1; }

median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
k=$(median "${k_times[@]}") a=$(median "${a_times[@]}")
files=$(find "$work/k" -type f | wc -l)
echo "shelf: $books books, $files files written, $shelf_bytes bytes; median of $rounds rounds"
awk -v k="$k" -v a="$a" 'BEGIN { printf "kestrune %.1f ms, awk splitter %.1f ms, ratio %.2f (limit 2.00)\n", k / 1e6, a / 1e6, k / a }'

rm -rf "$work/k"
mkdir "$work/k"
printf 'no\n%s\n\n' "$work/k" |
    env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/time -v "$build/src/kestrune" "$work/books.shelf" \
        2>"$work/time" >/dev/null
kb=$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): //p' "$work/time")
awk -v kb="$kb" -v s="$shelf_bytes" 'BEGIN { printf "kestrune peak memory %.1f MB (%.1f times the shelf size)\n", kb / 1024, kb * 1024 / s }'
