// The time and hints of the attempt at the store's puzzle and the totals of every solve:
// written as they are counted, bounded however much is played, shared by two tabs without
// loss, ended by a wipe of the board, and never trusting a stored value no release writes.
#include "puzzles/speel_statistiek.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "puzzles/opslag_sleutels.h"
#include "scene/store.h"

namespace {

// A store whose board is puzzle `nummer`'s.
struct Opslag : scene::MemoryStore {
  explicit Opslag(int nummer = 7) { Write(sleutel::NummerSpel, nummer); }
};

TEST(SpeelStatistiek, AnAttemptCountsUntilItsSolveAndTheNextOneStartsFromNothing) {
  Opslag store;
  SpeelStatistiek statistiek{store};
  statistiek.TelTijd(7, 2.0);
  EXPECT_FALSE(store.Has(sleutel::TijdTienden)) << "two seconds wait in memory";
  EXPECT_EQ(statistiek.Poging(7).Tienden, 20);
  statistiek.TelTijd(7, 3.5);
  EXPECT_EQ(store.Read(sleutel::TijdTienden), 55) << "written once five seconds wait";
  EXPECT_EQ(store.Read(sleutel::TijdPuzzel), 7);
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
  EXPECT_EQ(overzicht.Mediaan, (40 + 67) / 2);
}

// A wipe of the board, a restart's or a move's, ends the attempt with it; a tab that counted on
// a puzzle the store has left writes nothing of it.
TEST(SpeelStatistiek, AWipeEndsTheAttemptUnsolved) {
  Opslag store{3};
  SpeelStatistiek statistiek{store}, ander_tab{store};
  statistiek.TelTijd(3, 6);
  statistiek.TelHint(3);
  statistiek.TelTijd(3, 0.05);
  EXPECT_EQ(statistiek.Poging(3).Tienden, 60);
  statistiek.WisPoging();
  EXPECT_TRUE(store.Keys() == std::vector<std::string>{std::string(sleutel::NummerSpel)});
  statistiek.Bewaar();
  EXPECT_EQ(statistiek.Poging(3).Tienden, 0) << "what was left over of a tenth went too";
  EXPECT_EQ(statistiek.Poging(3).Hints, 0);

  ander_tab.TelTijd(3, 2);
  store.Write(sleutel::NummerSpel, 4);
  ander_tab.Bewaar();
  ander_tab.TelHint(3);
  EXPECT_FALSE(store.Has(sleutel::TijdTienden)) << "the other tab's time went with the board";
  EXPECT_FALSE(store.Has(sleutel::TijdHints));
  statistiek.TelTijd(4, 5);
  EXPECT_EQ(statistiek.Poging(4).Tienden, 50);
}

TEST(SpeelStatistiek, TheStoreHoldsTheLastSolvesAndTotalsAndNoMoreHoweverManyArePlayed) {
  Opslag store;
  SpeelStatistiek statistiek{store};
  constexpr int kGespeeld = 3 * UitslagPlaatsen + 5;
  for (int n = 1; n <= kGespeeld; ++n) {
    store.Write(sleutel::NummerSpel, n);
    statistiek.TelTijd(n, n);
    statistiek.TelHint(n);
    statistiek.Opgelost(n);
  }
  // The puzzle, the ring and its next place, three totals.
  EXPECT_LE(store.Keys().size(), static_cast<std::size_t>(1 + UitslagPlaatsen + 4));
  const SpeelStatistiek::Overzicht overzicht = statistiek.Lees();
  EXPECT_EQ(overzicht.Aantal, kGespeeld) << "the totals count every solve";
  EXPECT_EQ(overzicht.Hints, kGespeeld);
  EXPECT_EQ(overzicht.Beste, 10);
  // The last 64 solves took 134..197 seconds: the median lies between the two middle ones.
  EXPECT_EQ(overzicht.Mediaan, (165 + 166) * 10 / 2);
}

TEST(SpeelStatistiek, TwoTabsOnOnePuzzleLoseNothingOfEachOther) {
  Opslag store{5};
  SpeelStatistiek tab_a{store}, tab_b{store};
  tab_a.TelTijd(5, 6);
  tab_b.TelTijd(5, 7);
  tab_a.TelTijd(5, 1);
  tab_a.TelHint(5);
  tab_b.TelHint(5);
  tab_a.Bewaar();
  tab_b.Bewaar();
  EXPECT_EQ(tab_a.Poging(5).Tienden, 140);
  EXPECT_EQ(tab_b.Poging(5).Hints, 2);

  EXPECT_EQ(tab_a.Opgelost(5).Tienden, 140);
  tab_b.TelTijd(5, 2);
  EXPECT_EQ(tab_b.Opgelost(5).Tienden, 20) << "the other tab's solve ended the attempt";
  const SpeelStatistiek::Overzicht overzicht = tab_a.Lees();
  EXPECT_EQ(overzicht.Aantal, 2);
  EXPECT_EQ(overzicht.Hints, 2);
  EXPECT_EQ(overzicht.Beste, 20);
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
    Opslag store{4};
    store.Write(sleutel::TijdPuzzel, 4);
    store.Write(sleutel::TijdTienden, g.waarde);
    store.Write(sleutel::TijdHints, g.waarde);
    store.Write(sleutel::Genummerd(sleutel::UitslagTijd, 1), g.waarde);
    store.Write(sleutel::UitslagBeste, g.waarde);
    SpeelStatistiek statistiek{store};
    EXPECT_EQ(statistiek.Poging(4).Tienden, g.gelezen) << g.wat;
    EXPECT_EQ(statistiek.Poging(4).Hints, g.waarde >= 0 && g.waarde <= SpeelStatistiek::kMeesteHints ? g.waarde : 0) << g.wat;
    EXPECT_EQ(statistiek.Lees().Beste, g.gelezen) << g.wat;
    EXPECT_EQ(statistiek.Lees().Mediaan, g.gelezen) << g.wat;
    // Counting on goes from what was read, and never past the longest.
    statistiek.TelTijd(4, 10);
    EXPECT_EQ(store.Read(sleutel::TijdTienden), std::min(g.gelezen + 100, SpeelStatistiek::kLangsteTijd)) << g.wat;
  }
}

TEST(SpeelStatistiek, HostileTotalsAndPlacesAreNotTrusted) {
  Opslag store{8};
  store.Write(sleutel::UitslagAantal, -3);
  store.Write(sleutel::UitslagHints, 900);
  store.Write(sleutel::UitslagVolgende, 1000);
  // An attempt stored for another puzzle than the board's is none of its.
  store.Write(sleutel::TijdPuzzel, 9);
  store.Write(sleutel::TijdTienden, 500);
  SpeelStatistiek statistiek{store};
  SpeelStatistiek::Overzicht overzicht = statistiek.Lees();
  EXPECT_EQ(overzicht.Aantal, 0);
  EXPECT_EQ(overzicht.Hints, 0) << "no more hints than the solves could have used";
  EXPECT_EQ(statistiek.Poging(8).Tienden, 0);
  statistiek.TelTijd(8, 5);
  EXPECT_EQ(store.Read(sleutel::TijdTienden), 50);
  statistiek.Opgelost(8);
  EXPECT_EQ(store.Read(sleutel::Genummerd(sleutel::UitslagTijd, 1)), 50) << "a next place out of range starts the ring over";
  EXPECT_EQ(store.Read(sleutel::UitslagVolgende), 2);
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
