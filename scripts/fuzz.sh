#!/usr/bin/env bash
# The coverage-guided state fuzzer: builds it with clang (libFuzzer, address and undefined-
# behaviour sanitizers) and runs it from the committed corpus in tests/fuzz_corpus, to which
# it adds the inputs that reach new code. SECONDS_TO_RUN sets how long (default 60).
# Usage: bash scripts/fuzz.sh
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${QUORBEL_BUILD_ROOT:-build}/fuzz
cmake -S . -B "$dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORBEL_FUZZ=ON \
  -DQUORBEL_TESTS=ON >/dev/null
cmake --build "$dir" -j"$(nproc)" --target speel_fuzzer
"$dir/tools/speel_fuzzer" -max_total_time="${SECONDS_TO_RUN:-60}" -max_len=4096 tests/fuzz_corpus
