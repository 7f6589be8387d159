// The solved marks of the generated puzzles: 30 puzzles to a key, read as they are asked for
// and sanely whatever the store holds, and never dropped for another stored number.
#include "puzzles/gemaakt_markeringen.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "puzzles/opslag_sleutels.h"
#include "puzzles/opslag_spellen.h"
#include "scene/platform.h"

namespace {

std::string Sleutel(int k) { return sleutel::Genummerd(sleutel::GemaaktOpgelost, k); }

TEST(GemaaktMarkeringen, EachPuzzleIsOneBitOfItsKey) {
  struct Geval {
    int nummer, sleutel, bit;
  };
  const Geval gevallen[] = {{53, 1, 0}, {60, 1, 7}, {82, 1, 29}, {83, 2, 0}, {HoogsteGemaaktePuzzel, 33332, 17}};
  EXPECT_EQ(GemaaktOpgelostSleutels, 33332);
  for (const Geval& g : gevallen) {
    scene::MemoryStore store;
    GemaaktMarkeringen marks{store};
    marks.Markeer(g.nummer);
    EXPECT_EQ(store.Keys(), std::vector<std::string>{Sleutel(g.sleutel)}) << g.nummer;
    EXPECT_EQ(store.Read(Sleutel(g.sleutel)), 1 << g.bit) << g.nummer;
    EXPECT_TRUE(marks.IsOpgelost(g.nummer)) << g.nummer;
    EXPECT_FALSE(marks.IsOpgelost(g.nummer - 1)) << g.nummer;
  }
}

TEST(GemaaktMarkeringen, OnlyGeneratedNumbersAreMarkedAndEachOnce) {
  scene::MemoryStore store;
  GemaaktMarkeringen marks{store};
  for (const int nummer : {52, 0, -7, HoogsteGemaaktePuzzel + 1}) marks.Markeer(nummer);
  EXPECT_TRUE(store.Keys().empty());
  marks.Markeer(60);
  marks.Markeer(61);
  EXPECT_EQ(marks.Aantal(), 2);
  store.Write(Sleutel(1), 0);
  marks.Markeer(60);
  EXPECT_EQ(store.Read(Sleutel(1)), 0) << "marked already: nothing written";
}

// Counts the reads of the marks' keys, to show how far a load reaches.
class TellendeStore : public scene::MemoryStore {
 public:
  int Read(std::string_view key) const override {
    if (key.substr(0, sleutel::GemaaktOpgelost.size()) == sleutel::GemaaktOpgelost) ++gelezen;
    return MemoryStore::Read(key);
  }
  mutable int gelezen = 0;
};

struct Opgeslagen {
  std::vector<int> sleutels;    // keys 1, 2, ...
  int laatste;                  // the last key, 33332 (0: not written)
  std::vector<int> gemarkeerd;  // the marked numbers among the probes
  int aantal;
};

void PrintTo(const Opgeslagen& g, std::ostream* os) { *os << g.sleutels.size() << " keys, last " << g.laatste; }

const int kProeven[] = {53, 54, 82, 83, 84, 112, 113, 999990, HoogsteGemaaktePuzzel};

// A negative value is no mark of ours, bits past a key's 30 puzzles name no puzzle, and the
// key past the last puzzle's is no key of ours.
const Opgeslagen kOpgeslagen[] = {
    {{-1, -5}, 0, {}, 0},
    {{1 << 30 | 1, 1 << 29 | 1 << 30}, 0, {53, 112}, 2},
    {{0x3fffffff, 1}, 0, {53, 54, 82, 83}, 31},
    {{0, 0x7fffffff}, 0, {83, 84, 112}, 30},
    {{2}, 1 << 17, {54, HoogsteGemaaktePuzzel}, 2},
    {{}, -1, {}, 0},
};

class GemaaktOpgeslagen : public testing::TestWithParam<Opgeslagen> {};

TEST_P(GemaaktOpgeslagen, StoredMarksLoadSanelyAndNoWipeTouchesThem) {
  const Opgeslagen& g = GetParam();
  TellendeStore store;
  scene::FixedDevice device;
  scene::Platform platform{store, device};
  OpslagSpellen voortgang{platform.store, platform};
  store.Write("GemaaktHoogste", 100);
  for (std::size_t i = 0; i < g.sleutels.size(); ++i) store.Write(Sleutel(static_cast<int>(i) + 1), g.sleutels[i]);
  if (g.laatste != 0) store.Write(Sleutel(GemaaktOpgelostSleutels), g.laatste);
  store.Write(Sleutel(GemaaktOpgelostSleutels + 1), 1);
  store.Write("NummerSpel", 2);
  const scene::MemoryStore opgeslagen = store;
  const auto gemarkeerd = [&voortgang] {
    std::vector<int> nummers;
    for (const int n : kProeven) {
      if (voortgang.IsOpgelost(n)) nummers.push_back(n);
    }
    return nummers;
  };

  voortgang.Laad();
  EXPECT_EQ(store.gelezen, 0) << "a load reads no mark";
  EXPECT_EQ(gemarkeerd(), g.gemarkeerd);
  EXPECT_EQ(voortgang.GemaaktOpgelost(), g.aantal);
  voortgang.HerstartSpel();
  for (const std::string& naam : opgeslagen.Keys()) {
    if (naam.rfind(sleutel::GemaaktOpgelost, 0) != 0) continue;
    EXPECT_EQ(store.Read(naam), opgeslagen.Read(naam)) << naam;
  }
  voortgang.Laad();
  EXPECT_EQ(gemarkeerd(), g.gemarkeerd);
  EXPECT_EQ(voortgang.GemaaktOpgelost(), g.aantal);
}

INSTANTIATE_TEST_SUITE_P(Gemaakt, GemaaktOpgeslagen, testing::ValuesIn(kOpgeslagen));

// The highest puzzle reached, lowered or damaged, hides no mark and loses none to next.
TEST(GemaaktMarkeringen, NoStoredHighestPuzzleDropsAMark) {
  for (const int hoogste : {53, 0, -1, HoogsteGemaaktePuzzel + 1, INT_MAX}) {
    scene::MemoryStore store;
    scene::FixedDevice device;
    scene::Platform platform{store, device};
    OpslagSpellen voortgang{platform.store, platform};
    store.Write("GemaaktHoogste", hoogste);
    store.Write(Sleutel(1), 1 << 7);                          // 60
    store.Write(Sleutel(33), 1 << 3);                         // 1016
    store.Write(Sleutel(GemaaktOpgelostSleutels), 1 << 17);  // 1000000
    store.Write("NummerSpel", 9);
    for (int keer = 0; keer < 2; ++keer) {
      voortgang.Laad();
      for (const int n : {60, 1016, HoogsteGemaaktePuzzel}) EXPECT_TRUE(voortgang.IsOpgelost(n)) << hoogste << ": " << n;
      EXPECT_EQ(voortgang.GemaaktOpgelost(), 3) << hoogste;
      voortgang.SpelVooruit();
    }
    EXPECT_EQ(store.Read(Sleutel(33)), 1 << 3) << hoogste;
    EXPECT_EQ(store.Read(Sleutel(GemaaktOpgelostSleutels)), 1 << 17) << hoogste;
  }
}

}  // namespace
