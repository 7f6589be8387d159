// The days' marks and their runs: a run is days solved in a row on the calendar, across the
// ends of months and years, counted as the device's date sees it; nothing a clock or a
// stored value does loses a mark or stretches a run.
#include "puzzles/dag_markeringen.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <string>
#include <string_view>

#include "puzzles/opslag_sleutels.h"

namespace {

std::string Sleutel(int k) { return sleutel::Genummerd(sleutel::DagOpgelost, k); }

// Every day from `eerste` to `laatste` marked.
void MarkeerVan(DagMarkeringen& dagen, int eerste, int laatste) {
  for (int plaats = DagPlaats(eerste); plaats <= DagPlaats(laatste); ++plaats) dagen.Markeer(DagVanPlaats(plaats));
}

struct SerieGeval {
  const char* naam;
  std::initializer_list<std::pair<int, int>> opgelost;  // from .. to, each day in between
  int vandaag;
  int huidig, beste, aantal;
};

const SerieGeval kSeries[] = {
    {"across a month's end", {{20270129, 20270202}}, 20270202, 5, 5, 5},
    {"across a year's end", {{20261230, 20270102}}, 20270102, 4, 4, 4},
    {"through a leap day", {{20280227, 20280301}}, 20280301, 4, 4, 4},
    {"today still open keeps yesterday's run", {{20261230, 20270102}}, 20270103, 4, 4, 4},
    {"a day missed ends it", {{20261230, 20270102}}, 20270104, 0, 4, 4},
    {"the best run is kept after a gap", {{20261201, 20261203}, {20261210, 20261211}}, 20261211, 2, 3, 5},
    {"a run from the first date", {{20000101, 20000103}}, 20000103, 3, 3, 3},
    {"a run up to the last date", {{21991229, 21991231}}, 21991231, 3, 3, 3},
    // The clock set back before the marks: they count for nothing while it is, and are kept.
    {"the clock set back before them", {{20261220, 20261224}}, 20261215, 0, 0, 0},
    {"the clock set back into them", {{20261220, 20261224}}, 20261222, 3, 3, 3},
    {"a date outside ours", {{20261220, 20261224}}, 0, 0, 0, 0},
};

TEST(DagMarkeringen, RunsCountDaysInARowUpToToday) {
  for (const SerieGeval& g : kSeries) {
    scene::MemoryStore store;
    DagMarkeringen dagen{store};
    for (const auto& [van, tot] : g.opgelost) MarkeerVan(dagen, van, tot);
    const DagSeries s = dagen.Series(g.vandaag);
    EXPECT_EQ(s.Huidig, g.huidig) << g.naam;
    EXPECT_EQ(s.Beste, g.beste) << g.naam;
    EXPECT_EQ(s.Opgelost, g.aantal) << g.naam;
    // Read afresh, as the next start of the game does.
    EXPECT_EQ(DagMarkeringen{store}.Series(g.vandaag).Beste, g.beste) << g.naam;
  }
}

// Solved on the 20th to the 24th, the clock is set back to the 15th, the 15th is played, and
// the clock comes right: every mark is there and the run of the 20th goes on.
TEST(DagMarkeringen, AClockSetBackAndForwardLosesNothing) {
  scene::MemoryStore store;
  DagMarkeringen dagen{store};
  MarkeerVan(dagen, 20261220, 20261224);
  dagen.Markeer(20261215);
  EXPECT_EQ(dagen.Series(20261215).Huidig, 1);
  EXPECT_TRUE(dagen.IsOpgelost(20261224)) << "a later date's mark stays while the clock is back";
  const DagSeries s = dagen.Series(20261225);
  EXPECT_EQ(s.Huidig, 5);
  EXPECT_EQ(s.Beste, 5);
  EXPECT_EQ(s.Opgelost, 6);
}

// A flight west at 23:30 on the 25th, solved there: the device's date is still the 25th, or is
// the 25th again after a flight east and back; a mark is the puzzle's date, set once.
TEST(DagMarkeringen, ATimeZoneChangeMarksThePuzzlesOwnDateOnce) {
  scene::MemoryStore store;
  DagMarkeringen dagen{store};
  MarkeerVan(dagen, 20261222, 20261225);
  const int voor = store.Read(Sleutel(DagPlaats(20261225) / 30 + 1));
  dagen.Markeer(20261225);
  EXPECT_EQ(store.Read(Sleutel(DagPlaats(20261225) / 30 + 1)), voor);
  // Flown east past midnight, to the 26th: yesterday's run is still open.
  EXPECT_EQ(dagen.Series(20261226).Huidig, 4);
  // Flown west, back on the 25th.
  EXPECT_EQ(dagen.Series(20261225).Huidig, 4);
  EXPECT_EQ(dagen.Series(20261225).Opgelost, 4);
}

TEST(DagMarkeringen, EachDateIsOneBitOfItsKeyWithinABound) {
  EXPECT_EQ(DagOpgelostSleutels, 2435);
  struct Geval {
    int dag, sleutel, bit;
  };
  for (const Geval g : {Geval{20000101, 1, 0}, Geval{20000130, 1, 29}, Geval{20000131, 2, 0},
                        Geval{21991231, DagOpgelostSleutels, (AantalDagen - 1) % 30}}) {
    scene::MemoryStore store;
    DagMarkeringen dagen{store};
    dagen.Markeer(g.dag);
    EXPECT_EQ(store.Keys(), std::vector<std::string>{Sleutel(g.sleutel)}) << g.dag;
    EXPECT_EQ(store.Read(Sleutel(g.sleutel)), 1 << g.bit) << g.dag;
    EXPECT_TRUE(sleutel::IsVanHetSpel(Sleutel(g.sleutel)));
  }
  EXPECT_FALSE(sleutel::IsVanHetSpel(Sleutel(DagOpgelostSleutels + 1)));
  scene::MemoryStore store;
  DagMarkeringen dagen{store};
  for (const int nummer : {0, -1, 53, 1000000, 20261232, 19991231, 22000101}) dagen.Markeer(nummer);
  EXPECT_TRUE(store.Keys().empty());
}

// What the store holds is never trusted: a negative key, a huge one, bits past a key's thirty
// days, keys past the last and marks past the last date read as nothing.
TEST(DagMarkeringen, HostileStoredValuesReadAsNothingOrClamped) {
  scene::MemoryStore store;
  const int k = DagPlaats(20261225) / 30 + 1;
  store.Write(Sleutel(k - 1), -1);
  store.Write(Sleutel(k - 2), INT_MIN);
  store.Write(Sleutel(k), INT_MAX);  // its thirty days all marked, the bit above dropped
  store.Write(Sleutel(DagOpgelostSleutels), INT_MAX);  // past the last date too
  store.Write(Sleutel(DagOpgelostSleutels + 1), INT_MAX);
  store.Write(Sleutel(0), INT_MAX);
  DagMarkeringen dagen{store};
  EXPECT_FALSE(dagen.IsOpgelost(DagVanPlaats((k - 2) * 30)));
  const int laatsteVanK = DagVanPlaats(k * 30 - 1);
  const DagSeries s = dagen.Series(laatsteVanK);
  EXPECT_EQ(s.Huidig, 30);
  EXPECT_EQ(s.Beste, 30);
  EXPECT_EQ(s.Opgelost, 30);
  // The last key's spare bits name no date; only the dates up to 2199-12-31 count.
  EXPECT_EQ(dagen.Series(LaatsteDag).Opgelost, 30 + (AantalDagen - 1) % 30 + 1);
  // Marks of dates after today, as a clock set forward once wrote them, count for nothing.
  EXPECT_EQ(dagen.Series(DagVanPlaats((k - 1) * 30 + 4)).Opgelost, 5);
}

// The list counts the runs at every opening: only the keys up to today's are read, each once
// in a run of the program, however far the clock's later dates go.
TEST(DagMarkeringen, TheRunsReadEachKeyUpToTodaysOnce) {
  struct Teller : scene::MemoryStore {
    int Read(std::string_view key) const override {
      gelezen += key.substr(0, sleutel::DagOpgelost.size()) == sleutel::DagOpgelost ? 1 : 0;
      return MemoryStore::Read(key);
    }
    mutable int gelezen = 0;
  } store;
  DagMarkeringen dagen{store};
  dagen.Series(20261225);
  EXPECT_EQ(store.gelezen, DagPlaats(20261225) / 30 + 1);
  dagen.Series(20261225);
  EXPECT_EQ(store.gelezen, DagPlaats(20261225) / 30 + 1);
}

}  // namespace
