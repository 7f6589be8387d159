// The whole board build: scene start through frame 7, on the platform layer.
#include <benchmark/benchmark.h>

#include "heap_teller.h"
#include "lib/spel_op_bal.h"

namespace {

void BM_BouwHetBord(benchmark::State& state) {
  std::size_t bytes = 0;
  std::size_t allocations = 0;
  std::size_t objects = 0;
  for (auto _ : state) {
    SpelOpBal spel;
    // Read after the constructor, so the heap counters cover StartEnBouw alone, while the measured
    // time also includes constructing and destroying the game.
    const std::size_t bytes_before = g_heap_bytes;
    const std::size_t allocations_before = g_heap_allocations;
    spel.StartEnBouw();
    // Overwritten in each round rather than summed, so the counters below report one build, the
    // last, however many iterations the library chooses to run.
    bytes = g_heap_bytes - bytes_before;
    allocations = g_heap_allocations - allocations_before;
    objects = spel.platform.scene.LiveCount();
    benchmark::DoNotOptimize(spel.platform.scene.ChangeCount());
  }
  state.counters["heap_bytes"] = static_cast<double>(bytes);
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_BouwHetBord)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
