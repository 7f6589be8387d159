#!/usr/bin/env bash
# Builds Release and prints one table of figures: the native benchmarks, the solver's proofs
# and the generation times of puzzles 53..112 (build/native/tools/meet_generatie alone times
# 53..252), then the browser figures on a phone and a desktop profile. QUORBEL_BUILD_ROOT puts
# the builds elsewhere than build/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/ensure-tools.sh tests
root=${QUORBEL_BUILD_ROOT:-build}
results=$root/figures
mkdir -p "$results"

cmake -S . -B "$root/native" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/native" -j"$(nproc)" --target bouw_bench tik_bench hint_zoek_bench meet_oplosser \
  meet_generatie >/dev/null
bash scripts/build-web.sh >/dev/null
bash scripts/build-web.sh --test >/dev/null

bench=$root/native/bench
"$bench/bouw_bench" --benchmark_format=json >"$results/bouw.json" 2>/dev/null
"$bench/tik_bench" --benchmark_format=json >"$results/tik.json" 2>/dev/null
"$bench/hint_zoek_bench" --benchmark_format=json >"$results/hint.json" 2>/dev/null
"$root/native/tools/meet_oplosser" >"$results/oplosser.txt"
# A sample of sixty keeps the whole command within a few minutes.
"$root/native/tools/meet_generatie" 53 112 >"$results/generatie.txt"
node web/tests/measure.mjs "$results"
