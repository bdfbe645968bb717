#!/usr/bin/env bash
# Builds the two programs (not the tests and benchmarks, which scripts/test.sh builds) and
# starts Folianto; arguments go to the program (a ".book" file).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_TARGETS="folianto kestrune" bash scripts/build.sh
exec build/src/folianto "$@"
