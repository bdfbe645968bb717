#!/usr/bin/env bash
# Language tag lookups: the table against scanning the registry text at every call.
set -euo pipefail
cd "$(dirname "$0")/.."
"${BUILD_DIR:-build}/bench/bench_langs"
