#!/usr/bin/env bash
# Builds everything and runs every benchmark; each prints its figures as ratios to a
# baseline measured in the same run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh bench
bash scripts/build.sh
shopt -s nullglob
for b in bench/run-*.sh; do
    echo "== ${b#bench/}"
    bash "$b" "$@"
done
