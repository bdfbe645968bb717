#!/usr/bin/env bash
# Folianto over one book whose Title, ISBN, Author or Comments holds 20,000 and then 200,000
# characters, as words and as one run without a blank (the Title also as emoji): the opening
# of the book from the command line and one keystroke in that field (aims: at most 12 times
# the time for 10 times the text; at 200,000 characters the opening below 1 s and the
# keystroke below 100 ms).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
"$build/bench/bench_longvalues" "$@" 2> >(grep -v -e '^QStandardPaths' -e 'plugin does not support' >&2)
