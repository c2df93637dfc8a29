#!/usr/bin/env bash
# Installs what is missing, builds everything (the benchmarks too, so they keep compiling) with
# warnings as errors and the address and undefined-behaviour sanitizers, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
build=${GT_TEST_BUILD_DIR:-build/asan}
jobs=${GT_JOBS:-$(nproc)}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DGT_WERROR=ON -DGT_SANITIZE=ON -DGT_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j "$jobs"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300
