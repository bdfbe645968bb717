#!/usr/bin/env bash
# The toolkit's file dialogs of Folianto over 10,000 and 100,000 books: the catalogue's folder
# dialog, Create Shelf's save dialog and the report window's Save As, each with the longest
# time the program did not answer and when the folder shown was listed whole (aim: at most
# 0.5 s without an answer over 10,000 books, at most 1 s over 100,000); then the same dialogs
# over a 4-book catalogue while the folder the toolkit remembers is the 100,000-book one.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
small=$(mktemp -d)
large=$(mktemp -d)
tiny=$(mktemp -d)
trap 'rm -rf "$small" "$large" "$tiny"' EXIT
"$build/bench/gencorpus" --synthetic --count "${DIALOG_BOOKS:-10000}" "$small" >/dev/null
"$build/bench/gencorpus" --synthetic --count "${DIALOG_LARGE_BOOKS:-100000}" "$large" >/dev/null
"$build/bench/gencorpus" --synthetic --count 4 "$tiny" >/dev/null
quiet() { "$@" 2> >(grep -v -e '^QStandardPaths' -e 'plugin does not support' >&2); }
for dialog in folder shelf saveas; do
    echo "over $(ls "$small" | wc -l) books: $(quiet "$build/bench/bench_dialogs" "$dialog" "$small")"
    echo "over $(ls "$large" | wc -l) books: $(quiet "$build/bench/bench_dialogs" "$dialog" "$large")"
    echo "over 4 books, the remembered folder the large one: $(quiet "$build/bench/bench_dialogs" "$dialog" "$tiny" "$large")"
done
