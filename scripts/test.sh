#!/usr/bin/env bash
# Every test: the native build with warnings as errors and its ctest suites, the browser
# builds (the game code through em++, also with warnings as errors), then the browser tests.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
bash scripts/ensure-tools.sh tests
root=${QUORBEL_BUILD_ROOT:-build}

cmake -S . -B "$root/native" -DCMAKE_BUILD_TYPE=Release -DQUORBEL_WERROR=ON >/dev/null
cmake --build "$root/native" -j"$jobs"
bash scripts/build-web.sh
bash scripts/build-web.sh --test

(cd "$root/native" && ctest --output-on-failure -j"$jobs")
node --test --test-concurrency=1 web/tests/
