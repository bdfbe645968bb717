#!/usr/bin/env bash
# Builds everything and starts Folianto; arguments go to the program (a ".book" file).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec build/src/folianto "$@"
