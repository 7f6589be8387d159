// What a load, a wipe (next) and the list's count of solved generated puzzles cost in keys and
// time, with every solved mark stored up to the highest generated puzzle reached: 53 (one key
// of marks) and 1,000,000 (all 33,332). A load and a wipe should cost the same at both.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "board/topologie.h"
#include "puzzles/gemaakt_markeringen.h"
#include "puzzles/opslag_sleutels.h"
#include "puzzles/opslag_spellen.h"
#include "scene/platform.h"

namespace {

class TellendeStore : public scene::MemoryStore {
 public:
  int Read(std::string_view key) const override {
    ++gelezen;
    return MemoryStore::Read(key);
  }
  void Write(std::string_view key, int value) override {
    ++geschreven;
    MemoryStore::Write(key, value);
  }
  void Delete(std::string_view key) override {
    ++gewist;
    MemoryStore::Delete(key);
  }
  void Nul() { gelezen = geschreven = gewist = 0; }

  mutable long gelezen = 0;
  long geschreven = 0;
  long gewist = 0;
};

// A player on puzzle 7 with a half-drawn board, every puzzle solved up to `hoogste`.
struct Speler {
  explicit Speler(int hoogste) {
    store.Write(sleutel::NummerSpel, 7);
    store.Write(sleutel::SchermKleur, 3);
    store.Write(sleutel::OpgelostLaag, (1 << 26) - 1);
    store.Write(sleutel::OpgelostHoog, (1 << 26) - 1);
    store.Write(sleutel::GemaaktHoogste, hoogste);
    for (int k = 1; k <= GemaaktOpgelostSleutel(hoogste); ++k) store.Write(sleutel::Genummerd(sleutel::GemaaktOpgelost, k), (1 << 30) - 1);
    Lijnen();
    voortgang.Laad();
  }
  void Lijnen() {
    for (int n = 1; n <= AantalStrepen; n += 2) store.Write(OpslagSpellen::StandSleutel(n), n % 3);
  }
  void Tel(benchmark::State& state) const {
    state.counters["keys_read"] = static_cast<double>(store.gelezen);
    state.counters["keys_written"] = static_cast<double>(store.geschreven);
    state.counters["keys_deleted"] = static_cast<double>(store.gewist);
  }

  TellendeStore store;
  scene::FixedDevice device;
  scene::Platform platform{store, device};
  OpslagSpellen voortgang{platform.store, platform};
};

void BM_Laad(benchmark::State& state) {
  Speler speler(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    speler.store.Nul();
    benchmark::DoNotOptimize(speler.voortgang.Laad());
  }
  speler.Tel(state);
}

// Next from puzzle 7, and back to the same board for the next round.
void BM_Volgende(benchmark::State& state) {
  Speler speler(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    speler.store.Write(sleutel::NummerSpel, 7);
    speler.voortgang.Laad();
    speler.Lijnen();
    speler.store.Nul();
    state.ResumeTiming();
    speler.voortgang.SpelVooruit();
  }
  speler.Tel(state);
}

// The list's count: the first of a run (or after another tab's change) reads every key of
// marks; after that a load leaves it as it was.
void MeetTelling(benchmark::State& state, bool eerste) {
  Speler speler(static_cast<int>(state.range(0)));
  benchmark::DoNotOptimize(speler.voortgang.GemaaktOpgelost());
  for (auto _ : state) {
    state.PauseTiming();
    if (eerste) {
      speler.voortgang.EldersGewijzigd();
    } else {
      speler.voortgang.Laad();
    }
    speler.store.Nul();
    state.ResumeTiming();
    benchmark::DoNotOptimize(speler.voortgang.GemaaktOpgelost());
  }
  speler.Tel(state);
}

void BM_EersteLijstTelling(benchmark::State& state) { MeetTelling(state, true); }
void BM_LijstTellingNaLaden(benchmark::State& state) { MeetTelling(state, false); }

BENCHMARK(BM_Laad)->Arg(EersteGemaaktePuzzel)->Arg(HoogsteGemaaktePuzzel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Volgende)->Arg(EersteGemaaktePuzzel)->Arg(HoogsteGemaaktePuzzel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EersteLijstTelling)->Arg(EersteGemaaktePuzzel)->Arg(HoogsteGemaaktePuzzel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LijstTellingNaLaden)->Arg(EersteGemaaktePuzzel)->Arg(HoogsteGemaaktePuzzel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
