#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan) and runs each for
# a short while (FUZZ_SECONDS, default 60). Not part of the test run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if ! dpkg-query -W -f='${Status}' clang libclang-rt-14-dev 2>/dev/null | grep -q 'ok installed'; then
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get install -y -qq clang libclang-rt-14-dev >/dev/null
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DFOLIANTO_FUZZ=ON -DFOLIANTO_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzz_inifile fuzz_linereader fuzz_intconv
for t in fuzz_inifile fuzz_linereader fuzz_intconv; do
    mkdir -p build-fuzz/corpus/$t
    echo "== $t"
    build-fuzz/tests/fuzz/$t -max_total_time="${FUZZ_SECONDS:-60}" -max_len=4096 \
        build-fuzz/corpus/$t 2>&1 | tail -n 3
done
