#!/usr/bin/env bash
# Every test: the native build with warnings as errors and its ctest suites, the game code
# compiled by em++ as well, then the browser tests against the WebAssembly build.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake -S . -B build/native -DCMAKE_BUILD_TYPE=Release -DQUORBEL_WERROR=ON >/dev/null
cmake --build build/native -j"$jobs"

if [ -f web/web.cmake ]; then
  bash scripts/build-web.sh
  bash scripts/build-web.sh --test
fi

(cd build/native && ctest --output-on-failure -j"$jobs")

if [ -d web/tests ] && ls web/tests/*.test.mjs >/dev/null 2>&1; then
  [ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund
  node --test --test-concurrency=1 web/tests/
fi
