// The puzzle of the day played through the whole game: made from its date, marked by its own
// date whatever the clock says by the time it is solved, kept by every wipe, and the moves
// from it back to the numbered series.
#include <gtest/gtest.h>

#include <string>

#include "generation/gemaakt.h"
#include "lib/spel_op_bal.h"
#include "puzzles/opslag_sleutels.h"

namespace {

constexpr int kKerst = 20261225;

struct DagPuzzelTest : ::testing::Test {
  void StartOp(int nummer) {
    spel.store.Write(sleutel::NummerSpel, nummer);
    spel.store.Write(sleutel::SchermKleur, 3);
    spel.StartEnBouw();
  }
  void Los() {
    for (int n = 1; n <= AantalStrepen; ++n) {
      if (spel.Bord().AntwoordWaarden[n] == 1 && spel.Bord().SpeelWaarden[n] != LijnStand::Dik) spel.Tik(n);
    }
    ASSERT_EQ(spel.Bord().FoutTeller, 0);
  }
  OpslagSpellen& Voortgang() { return spel.Voortgang(); }

  SpelOpBal spel;
};

TEST_F(DagPuzzelTest, ADaysPuzzleSolvedAfterMidnightMarksItsOwnDateAndNoWipeTakesIt) {
  StartOp(kKerst);
  const GeneratorUitkomst verwacht = GenereerPuzzel(kKerst);
  ASSERT_EQ(spel.Bord().SpelNummer, kKerst);
  EXPECT_EQ(spel.Bord().AntwoordWaarden, verwacht.Antwoord);
  EXPECT_EQ(spel.Bord().SchijfWaarden, verwacht.Schijven);
  // The clock passes midnight, or a flight east moves it on, while the board is played.
  spel.device.SetToday({2026, 12, 26});
  Los();
  EXPECT_TRUE(Voortgang().IsOpgelost(kKerst));
  EXPECT_FALSE(Voortgang().IsOpgelost(20261226));
  EXPECT_EQ(Voortgang().Dagen(20261226).Huidig, 1);
  // The numbered series' way on is not moved by a day's number.
  EXPECT_EQ(Voortgang().HoogsteGemaakt(), EersteGemaaktePuzzel);
  EXPECT_EQ(spel.store.Read(sleutel::GemaaktHoogste), 0);

  Voortgang().GaNaarSpel(5);
  spel.HerlaadEnBouw();
  Voortgang().HerstartSpel();
  spel.HerlaadEnBouw();
  SpelOpBal later;
  later.store = spel.store;
  later.StartEnBouw();
  EXPECT_TRUE(later.Voortgang().IsOpgelost(kKerst));
  EXPECT_EQ(later.Voortgang().Dagen(20261226).Opgelost, 1);
}

TEST_F(DagPuzzelTest, NextAndPreviousFromADayLeadBackToTheNumbers) {
  StartOp(kKerst);
  Voortgang().SpelVooruit();
  spel.HerlaadEnBouw();
  EXPECT_EQ(spel.Bord().SpelNummer, EersteGemaaktePuzzel);
  Voortgang().GaNaarSpel(kKerst);
  spel.HerlaadEnBouw();
  ASSERT_EQ(spel.Bord().SpelNummer, kKerst);
  Voortgang().SpelTerug();
  spel.HerlaadEnBouw();
  EXPECT_EQ(spel.Bord().SpelNummer, AantalPuzzels);
}

// A stored number that only looks like a date is damage, as any other number past the series.
TEST_F(DagPuzzelTest, AStoredNumberThatIsNoDateStartsOverAtOne) {
  for (const int nummer : {20261232, 20270229, 19991231}) {
    SpelOpBal ander;
    ander.store.Write(sleutel::NummerSpel, nummer);
    ander.StartEnBouw();
    EXPECT_EQ(ander.Bord().SpelNummer, 1) << nummer;
  }
}

}  // namespace
