#!/usr/bin/env bash
# The coverage-guided state fuzzer: builds it with clang (libFuzzer, address and undefined-
# behaviour sanitizers) and runs it from the committed corpus in tests/fuzz_corpus, to which
# it adds the inputs that reach new code. SECONDS_TO_RUN sets how long (default 600, of which
# replaying the corpus takes the first few minutes); further arguments go to libFuzzer (e.g.
# -fork=2).
# Usage: bash scripts/fuzz.sh [libFuzzer flags]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${QUORBEL_BUILD_ROOT:-build}/fuzz
cmake -S . -B "$dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORBEL_FUZZ=ON \
  -DQUORBEL_TESTS=ON >/dev/null
cmake --build "$dir" -j"$(nproc)" --target speel_fuzzer
# Long inputs are long plays, so they are tried from the start rather than grown into.
"$dir/tools/speel_fuzzer" -max_total_time="${SECONDS_TO_RUN:-600}" -max_len=4096 -len_control=0 "$@" tests/fuzz_corpus
