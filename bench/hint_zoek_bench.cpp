// The hint search alone, without animation, on three boards of puzzle 1: untouched, half
// decided by the hint chain, and the chain's end where nothing is found (every stage runs).
#include <benchmark/benchmark.h>

#include "heap_teller.h"
#include "hints/hint_keten.h"
#include "hints/hint_zoeker.h"
#include "puzzles/catalogus.h"

namespace {

// Puzzle 1 after `deel` of its hint chain (0 untouched, 1 the end).
bool MaakBord(BordStand& b, double deel) {
  if (!SelecteerPuzzel(1, b.AntwoordWaarden, b.SchijfWaarden)) return false;
  TelFouten(b);
  const int hints = VolgHintKeten(b.AntwoordWaarden, b.SchijfWaarden).Hints;
  StrengWerk werk;
  for (int i = 0; i < static_cast<int>(deel * hints); ++i) PasHintToe(ZoekHint(b, DeTopologie(), werk), b);
  return true;
}

void Zoek(benchmark::State& state, double deel) {
  BordStand b;
  if (!MaakBord(b, deel)) {
    state.SkipWithError("puzzle 1 is not in the catalogue");
    return;
  }
  StrengWerk werk;
  const Topologie& tabellen = DeTopologie();
  const std::size_t bytes_voor = g_heap_bytes;
  int stap = 0;
  for (auto _ : state) {
    const HintDoel doel = ZoekHint(b, tabellen, werk);
    benchmark::DoNotOptimize(doel);
    stap = doel.Stap;
  }
  state.counters["heap_bytes"] = static_cast<double>(g_heap_bytes - bytes_voor);
  state.counters["stage"] = stap;
}

void BM_ZoekOnaangeraakt(benchmark::State& state) { Zoek(state, 0); }
void BM_ZoekHalf(benchmark::State& state) { Zoek(state, 0.5); }
void BM_ZoekNietsGevonden(benchmark::State& state) { Zoek(state, 1); }

BENCHMARK(BM_ZoekOnaangeraakt)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ZoekHalf)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ZoekNietsGevonden)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
