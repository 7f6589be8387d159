// One tap on a line of puzzle 1, from press end through the store write and the recolouring
// of its numbers; and the tap that makes the last correction and puts the board in its
// solved look.
#include <benchmark/benchmark.h>

#include <chrono>

#include "board/topologie.h"
#include "heap_teller.h"
#include "lib/spel_op_bal.h"

namespace {

// Puzzle 1 built from an empty store, the opening's explanation closed again.
void Bouw(SpelOpBal& spel) {
  spel.StartEnBouw();
  spel.Wacht(2.6);
  spel.Druk(spel.Panelen().TerugNaarSpelText());
}

// A line outside the answer with a number on both sides, so a tap recolours two discs.
int LijnTussenCijfers(const SpelOpBal& spel) {
  for (int n = 1; n <= AantalStrepen; ++n) {
    const auto& s = DeTopologie().LijnSchijven[n];
    const bool genummerd = s[1] <= AantalZeshoeken && spel.Bord().SchijfWaarden[s[0]] <= 5 &&
                           spel.Bord().SchijfWaarden[s[1]] <= 5;
    if (genummerd && spel.Bord().AntwoordWaarden[n] != 1) return n;
  }
  return 1;
}

// Only the press end is timed: the press begin is the platform's bookkeeping, not the tap.
template <typename Herstel>
void MeetTikken(benchmark::State& state, SpelOpBal& spel, int lijn, Herstel herstel) {
  std::size_t allocaties = 0;
  for (auto _ : state) {
    herstel();
    spel.platform.PressBegin(0, spel.Stuk(lijn, 3), {100, 200});
    const std::size_t voor = g_heap_allocations;
    const auto begin = std::chrono::steady_clock::now();
    spel.platform.PressEnd(0, {100, 200});
    const auto einde = std::chrono::steady_clock::now();
    allocaties += g_heap_allocations - voor;
    state.SetIterationTime(std::chrono::duration<double>(einde - begin).count());
  }
  // Over all timed taps together; the store's first write of a line's key is the only one.
  state.counters["allocations"] = static_cast<double>(allocaties);
  benchmark::DoNotOptimize(spel.Bord().FoutTeller);
}

void BM_Tik(benchmark::State& state) {
  SpelOpBal spel;
  Bouw(spel);
  // Around and around thin, thick, bullet; the board never gets solved on the way.
  MeetTikken(state, spel, LijnTussenCijfers(spel), [] {});
}
BENCHMARK(BM_Tik)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_TikNaarOpgelost(benchmark::State& state) {
  SpelOpBal spel;
  Bouw(spel);
  int laatste = 0;
  for (int n = 1; n <= AantalStrepen; ++n) {
    if (spel.Bord().AntwoordWaarden[n] != 1) continue;
    if (laatste != 0) spel.Tik(laatste);
    laatste = n;
  }
  scene::SceneGraph& g = spel.platform.scene;
  // Back to one line short, with every thin line, bullet and number on show again.
  auto herstel = [&] {
    if (spel.Bord().FoutTeller != 0) return;
    spel.Tik(laatste);
    spel.Tik(laatste);
    for (int n = 1; n <= AantalStrepen; ++n) {
      if (spel.Bord().SpeelWaarden[n] != 1) g.SetShown(spel.Stuk(n, 0), true);
      if (spel.Bord().SpeelWaarden[n] == 2) g.SetShown(spel.Stuk(n, 2), true);
    }
    for (int d = 1; d <= AantalZeshoeken; ++d) {
      if (spel.Beeld().CijferSchijf()[d] != scene::kNone) g.SetShown(spel.Beeld().CijferSchijf()[d], true);
    }
  };
  MeetTikken(state, spel, laatste, herstel);
}
BENCHMARK(BM_TikNaarOpgelost)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
