#!/usr/bin/env bash
# Every test: the native build with warnings as errors and its ctest suites, the browser
# builds (the game code through em++, also with warnings as errors), the browser tests, then
# the native suites again under the address and undefined-behaviour sanitizers.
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
# A test that hangs fails after three minutes instead of holding the whole run.
node --test --test-concurrency=1 --test-timeout=180000 web/tests/

# Built with g++, and with clang too where it and its sanitizer runtime are installed; any
# fault the sanitizers see stops the suite that met it.
sanitized() {
  local dir="$root/sanitize-$1"
  cmake -S . -B "$dir" -DCMAKE_CXX_COMPILER="$2" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORBEL_WERROR=ON \
    -DQUORBEL_SANITIZE=ON >/dev/null
  cmake --build "$dir" -j"$jobs"
  (cd "$dir" && UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs")
}
sanitized gcc g++
if command -v clang++ >/dev/null && [ -f "$(clang++ -print-file-name=libclang_rt.asan-x86_64.a)" ]; then
  sanitized clang clang++
fi
