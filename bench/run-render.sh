#!/usr/bin/env bash
# The preview of one book (HTML paragraph format, microdata on, a language that resolves) in
# microseconds per render, and a report over a 10,000-book corpus as a ratio to reading the
# same files whole in the same run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
count=${RENDER_BOOKS:-10000}
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
"$build/bench/gencorpus" --count "$count" "$corpus" >/dev/null
"$build/bench/bench_render" preview
"$build/bench/bench_render" report "$corpus"
