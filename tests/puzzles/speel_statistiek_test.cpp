// The time and hints kept per puzzle and the totals of every solve: written as they are
// counted, bounded however much is played, shared by two tabs without loss, and never
// trusting a stored value no release writes.
#include "puzzles/speel_statistiek.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "puzzles/opslag_sleutels.h"
#include "scene/store.h"

namespace {

std::string Plaats(std::string_view voorvoegsel, int k) { return sleutel::Genummerd(voorvoegsel, k); }

TEST(SpeelStatistiek, AnAttemptCountsUntilItsSolveAndTheNextOneStartsFromNothing) {
  scene::MemoryStore store;
  SpeelStatistiek statistiek{store};
  statistiek.TelTijd(7, 2.0);
  EXPECT_TRUE(store.Keys().empty()) << "two seconds wait in memory";
  EXPECT_EQ(statistiek.Poging(7).Tienden, 20);
  statistiek.TelTijd(7, 3.5);
  EXPECT_EQ(store.Read(Plaats(sleutel::TijdTienden, 1)), 55) << "written once five seconds wait";
  EXPECT_EQ(store.Read(Plaats(sleutel::TijdPuzzel, 1)), 7);
  statistiek.TelHint(7);
  statistiek.TelHint(7);
  statistiek.TelTijd(7, 1.26);

  const Uitslag uitslag = statistiek.Opgelost(7);
  EXPECT_EQ(uitslag.Tienden, 67);
  EXPECT_EQ(uitslag.Hints, 2);
  EXPECT_EQ(statistiek.Poging(7).Tienden, 0);
  EXPECT_EQ(statistiek.Poging(7).Hints, 0);
  statistiek.TelTijd(7, 4.0);
  statistiek.TelHint(7);
  const Uitslag weer = statistiek.Opgelost(7);
  EXPECT_EQ(weer.Tienden, 40);
  EXPECT_EQ(weer.Hints, 1);

  const SpeelStatistiek::Overzicht overzicht = statistiek.Lees();
  EXPECT_EQ(overzicht.Aantal, 2);
  EXPECT_EQ(overzicht.Hints, 3);
  EXPECT_EQ(overzicht.Beste, 40);
  EXPECT_EQ(overzicht.Mediaan, 40) << "the puzzle's last solve";
}

TEST(SpeelStatistiek, AnotherPuzzleWritesWhatTheLastOneCounted) {
  scene::MemoryStore store;
  SpeelStatistiek statistiek{store};
  statistiek.TelTijd(3, 1.5);
  statistiek.TelTijd(60, 0.5);
  EXPECT_EQ(store.Read(Plaats(sleutel::TijdTienden, 1)), 15);
  statistiek.Bewaar();
  EXPECT_EQ(store.Read(Plaats(sleutel::TijdPuzzel, 2)), 60);
  EXPECT_EQ(store.Read(Plaats(sleutel::TijdTienden, 2)), 5);
  EXPECT_EQ(statistiek.Poging(3).Tienden, 15);
}

TEST(SpeelStatistiek, TheStoreHoldsTheLastPuzzlesPlayedAndNoMoreHoweverManyAre) {
  scene::MemoryStore store;
  SpeelStatistiek statistiek{store};
  constexpr int kGespeeld = 3 * StatistiekPlaatsen + 5;
  for (int n = 1; n <= kGespeeld; ++n) {
    statistiek.TelTijd(n, n);
    statistiek.TelHint(n);
    statistiek.Opgelost(n);
  }
  // Four keys a place, the ring's next place, three totals.
  EXPECT_LE(store.Keys().size(), static_cast<std::size_t>(4 * StatistiekPlaatsen + 4));
  // The oldest played have given their places to the last 64.
  for (int k = 1; k <= StatistiekPlaatsen; ++k) {
    EXPECT_GT(store.Read(Plaats(sleutel::TijdPuzzel, k)), kGespeeld - StatistiekPlaatsen) << k;
  }
  const SpeelStatistiek::Overzicht overzicht = statistiek.Lees();
  EXPECT_EQ(overzicht.Aantal, kGespeeld) << "the totals count every solve";
  EXPECT_EQ(overzicht.Hints, kGespeeld);
  EXPECT_EQ(overzicht.Beste, 10);
  // The last 64 solves took 134..197 seconds: the median lies between the two middle ones.
  EXPECT_EQ(overzicht.Mediaan, (165 + 166) * 10 / 2);
}

TEST(SpeelStatistiek, TwoTabsOnOneStoreLoseNothingOfEachOther) {
  scene::MemoryStore store;
  SpeelStatistiek tab_a{store}, tab_b{store};
  tab_a.TelTijd(5, 6);
  tab_b.TelTijd(5, 7);
  tab_b.TelTijd(9, 8);
  tab_a.TelHint(5);
  tab_b.TelHint(5);
  tab_a.Bewaar();
  tab_b.Bewaar();
  EXPECT_EQ(tab_a.Poging(5).Tienden, 130);
  EXPECT_EQ(tab_a.Poging(5).Hints, 2);
  EXPECT_EQ(tab_a.Poging(9).Tienden, 80);

  EXPECT_EQ(tab_a.Opgelost(5).Tienden, 130);
  tab_b.TelTijd(9, 2);
  EXPECT_EQ(tab_b.Opgelost(9).Tienden, 100);
  const SpeelStatistiek::Overzicht overzicht = tab_a.Lees();
  EXPECT_EQ(overzicht.Aantal, 2);
  EXPECT_EQ(overzicht.Hints, 2);
  EXPECT_EQ(overzicht.Beste, 100);
}

TEST(SpeelStatistiek, AStoredValueNoReleaseWritesReadsAsNothing) {
  struct Geval {
    const char* wat;
    int waarde;
    int gelezen;
  };
  constexpr int kJaar = 365 * 24 * 3600 * 10;
  const Geval gevallen[] = {{"negative", -50, 0},
                            {"a year", kJaar, 0},
                            {"the largest integer", INT_MAX, 0},
                            {"just beyond the longest", SpeelStatistiek::kLangsteTijd + 1, 0},
                            {"the longest", SpeelStatistiek::kLangsteTijd, SpeelStatistiek::kLangsteTijd},
                            {"a sound time", 1234, 1234}};
  for (const Geval& g : gevallen) {
    scene::MemoryStore store;
    store.Write(Plaats(sleutel::TijdPuzzel, 1), 4);
    store.Write(Plaats(sleutel::TijdTienden, 1), g.waarde);
    store.Write(Plaats(sleutel::TijdHints, 1), g.waarde);
    store.Write(Plaats(sleutel::TijdOpgelost, 1), g.waarde);
    store.Write(sleutel::UitslagBeste, g.waarde);
    SpeelStatistiek statistiek{store};
    EXPECT_EQ(statistiek.Poging(4).Tienden, g.gelezen) << g.wat;
    EXPECT_EQ(statistiek.Poging(4).Hints, g.waarde >= 0 && g.waarde <= SpeelStatistiek::kMeesteHints ? g.waarde : 0) << g.wat;
    EXPECT_EQ(statistiek.Lees().Beste, g.gelezen) << g.wat;
    EXPECT_EQ(statistiek.Lees().Mediaan, g.gelezen) << g.wat;
    // Counting on goes from what was read, and never past the longest.
    statistiek.TelTijd(4, 10);
    EXPECT_EQ(store.Read(Plaats(sleutel::TijdTienden, 1)), std::min(g.gelezen + 100, SpeelStatistiek::kLangsteTijd)) << g.wat;
  }
}

TEST(SpeelStatistiek, HostileTotalsAndPlacesAreNotTrusted) {
  scene::MemoryStore store;
  store.Write(sleutel::UitslagAantal, -3);
  store.Write(sleutel::UitslagHints, 900);
  store.Write(sleutel::TijdVolgende, 1000);
  // A place of no puzzle keeps no solve for the median.
  store.Write(Plaats(sleutel::TijdPuzzel, 9), -1);
  store.Write(Plaats(sleutel::TijdOpgelost, 9), 50);
  SpeelStatistiek statistiek{store};
  SpeelStatistiek::Overzicht overzicht = statistiek.Lees();
  EXPECT_EQ(overzicht.Aantal, 0);
  EXPECT_EQ(overzicht.Hints, 0) << "no more hints than the solves could have used";
  EXPECT_EQ(overzicht.Mediaan, 0);
  statistiek.TelTijd(8, 5);
  EXPECT_EQ(store.Read(Plaats(sleutel::TijdPuzzel, 1)), 8) << "a next place out of range starts the ring over";
  EXPECT_EQ(store.Read(sleutel::TijdVolgende), 2);
  statistiek.Opgelost(8);
  overzicht = statistiek.Lees();
  EXPECT_EQ(overzicht.Aantal, 1);
  EXPECT_EQ(overzicht.Mediaan, 50);
}

TEST(SpeelStatistiek, TimesReadAsMinutesAndTwoDigitsOfSeconds) {
  struct Geval {
    int tienden;
    const char* tekst;
  };
  const Geval gevallen[] = {{0, "0:00"}, {9, "0:00"}, {75, "0:07"}, {600, "1:00"}, {1879, "3:07"}, {36000, "60:00"},
                            {SpeelStatistiek::kLangsteTijd, "6000:00"}};
  for (const Geval& g : gevallen) EXPECT_EQ(TijdTekst(g.tienden), g.tekst) << g.tienden;
}

}  // namespace
