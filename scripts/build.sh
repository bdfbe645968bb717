#!/usr/bin/env bash
# Builds everything incrementally into build/, configuring it first when it is new.
# Arguments are CMake options (for example -DFOLIANTO_BENCH=OFF); with any, the build is
# configured again, so that a changed option is applied. The options stay in build/ for
# later runs. Configuration messages go to build/configure.log and are shown when it fails.
# BUILD_TARGETS (names separated by blanks) builds only those targets, and what they need.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ ! -f build/build.ninja ] || [ $# -gt 0 ]; then
    mkdir -p build
    if ! cmake -S . -B build -G Ninja "$@" >build/configure.log; then
        cat build/configure.log >&2
        echo "build: configuring failed; see the messages above" >&2
        exit 1
    fi
fi
# shellcheck disable=SC2086 # the targets are meant to split at blanks
cmake --build build ${BUILD_TARGETS:+--target $BUILD_TARGETS}
