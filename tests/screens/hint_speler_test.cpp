#include <gtest/gtest.h>

#include "hints/hint_bord_fixture.h"
#include "screens/hint_spel_fixture.h"

namespace {

// Vertex 0 of disc 181: its line 0, its outside line 0 and its line 1.
const int kA = HintBord::Lijn(181, 0);
const int kO = HintBord::Buiten(181, 0);
const int kB = HintBord::Lijn(181, 1);

class HintAnimatie : public testing::Test {
 protected:
  HintSpel spel;
  scene::SceneGraph& g() { return spel.platform.scene; }
};

TEST_F(HintAnimatie, ABulletHintBlinksInYellowThenSetsAndStoresTheBullet) {
  spel.BouwMet({kA, kB, 700, 701});
  spel.Tik(kA);
  spel.Tik(kB);
  ASSERT_EQ(spel.Bord().FoutTeller, 2);
  spel.Hint();
  EXPECT_TRUE(spel.Geblokkeerd());
  EXPECT_FALSE(spel.KnoppenBruikbaar());
  EXPECT_EQ(spel.HintSpeler().Werk().STNR, kO);

  spel.WachtOpHint();
  EXPECT_EQ(spel.Stand(kO), 2);
  EXPECT_EQ(spel.Opgeslagen(kO), 2);
  EXPECT_EQ(spel.Bord().FoutTeller, 2);
  EXPECT_TRUE(spel.Zichtbaar(spel.Stuk(kO, 0)));
  EXPECT_TRUE(spel.Zichtbaar(spel.Stuk(kO, 2)));
  EXPECT_EQ(g().MaterialOf(spel.Stuk(kO, 2)), spel.Beeld().GoedGeel());
  EXPECT_FALSE(spel.Geblokkeerd());
  EXPECT_TRUE(spel.KnoppenBruikbaar());
}

TEST_F(HintAnimatie, AThickHintReplacesTheThinLineAndLowersTheCounter) {
  spel.BouwMet({kA, kO, kB + 1});
  spel.Tik(kA);
  spel.Tik(kB);
  spel.Tik(kB);  // thick, then bullet
  ASSERT_EQ(spel.Bord().FoutTeller, 2);
  spel.Hint();
  spel.WachtOpHint();
  EXPECT_EQ(spel.Stand(kO), 1);
  EXPECT_EQ(spel.Opgeslagen(kO), 1);
  EXPECT_EQ(spel.Bord().FoutTeller, 1);
  EXPECT_TRUE(spel.Zichtbaar(spel.Stuk(kO, 1)));
  EXPECT_FALSE(spel.Zichtbaar(spel.Stuk(kO, 0)));
  EXPECT_EQ(g().MaterialOf(spel.Stuk(kO, 1)), spel.Beeld().GoedGeel());
}

struct CorrectieGeval {
  bool antwoord;  // is the line part of the answer
  int tikken;     // taps that bring it into its wrong state
  int fout, goed;
  bool dunZichtbaar, dikZichtbaar, puntZichtbaar;
};

class Correctie : public HintAnimatie, public testing::WithParamInterface<CorrectieGeval> {};

TEST_P(Correctie, RedThenYellowThenTheRightState) {
  const CorrectieGeval& c = GetParam();
  const int lijn = 400;
  if (c.antwoord) {
    spel.BouwMet({lijn, 401});
  } else {
    spel.BouwMet({401});
  }
  for (int i = 0; i < c.tikken; ++i) spel.Tik(lijn);
  const int fouten = spel.Bord().FoutTeller;
  spel.Hint();
  EXPECT_EQ(spel.HintSpeler().Werk().FTST, c.fout);
  EXPECT_EQ(spel.HintSpeler().Werk().GDST, c.goed);
  spel.WachtOpHint();
  EXPECT_EQ(spel.Stand(lijn), c.goed);
  EXPECT_EQ(spel.Opgeslagen(lijn), c.goed);
  EXPECT_EQ(spel.Bord().FoutTeller, fouten - 1);
  EXPECT_EQ(spel.Zichtbaar(spel.Stuk(lijn, 0)), c.dunZichtbaar);
  EXPECT_EQ(spel.Zichtbaar(spel.Stuk(lijn, 1)), c.dikZichtbaar);
  EXPECT_EQ(spel.Zichtbaar(spel.Stuk(lijn, 2)), c.puntZichtbaar);
  // The hint colours stay for the rest of the scene.
  EXPECT_EQ(g().MaterialOf(spel.Stuk(lijn, c.fout)), spel.Beeld().FoutRood());
  EXPECT_EQ(g().MaterialOf(spel.Stuk(lijn, c.goed)), spel.Beeld().GoedGeel());
}

INSTANTIATE_TEST_SUITE_P(FouteLijnCorrectie, Correctie,
                         testing::Values(CorrectieGeval{true, 2, 2, 1, false, true, false},
                                         CorrectieGeval{false, 1, 1, 2, true, false, true}));

TEST_F(HintAnimatie, BrokenOffBeforeItsLastStepAHintLeavesLineAndStoreAsTheyWere) {
  spel.BouwMet({kA, kB, kO + 1, kO + 2});
  spel.Tik(kA);
  spel.Tik(kB);
  spel.Hint();
  // The blinking alone lasts a second: half of it has not reached the last step.
  spel.Wacht(0.5);
  EXPECT_EQ(spel.Stand(kO), 0);
  EXPECT_FALSE(spel.store.Has(OpslagSpellen::StandSleutel(kO)));
  EXPECT_TRUE(spel.Geblokkeerd());
  EXPECT_FALSE(spel.KnoppenBruikbaar());
  EXPECT_FALSE(spel.Druk(spel.Panelen().HintKnop()));
}

TEST_F(HintAnimatie, ASearchThatFindsNothingGivesTheButtonsBackAtOnce) {
  spel.BouwMet({kA, kB});
  spel.Hint();
  EXPECT_FALSE(spel.Geblokkeerd());
  EXPECT_TRUE(spel.KnoppenBruikbaar());
  EXPECT_EQ(spel.platform.routines.Running(), 0U);
  EXPECT_FALSE(spel.store.Has(OpslagSpellen::StandSleutel(kO)));
}

TEST_F(HintAnimatie, ASearchThatFindsNothingOnASolvedBoardOpensItToTapsAgain) {
  spel.BouwMet({kA, kB});
  spel.Tik(kA);
  spel.Tik(kB);
  spel.Hint();
  spel.WachtOpHint();
  ASSERT_TRUE(spel.Geblokkeerd());
  spel.Hint();  // the vertex's third line is ruled out already: nothing is left to find
  EXPECT_EQ(spel.platform.routines.Running(), 0U);
  EXPECT_TRUE(spel.KnoppenBruikbaar());
  EXPECT_FALSE(spel.Geblokkeerd());
  // Open as a tap leaves a solved board: a tap counts again.
  spel.Tik(kA);
  EXPECT_EQ(spel.Stand(kA), 2);
}

// A finger on the hint's line while the hint button is pressed (from the keyboard, or with a
// second finger): put down before the press or after it, and lifted while the hint runs.
TEST(HintRace, ATapOnTheLineWhileAHintRunsCountsForNothing) {
  for (const bool vingerEerst : {true, false}) {
    HintSpel spel;
    spel.BouwMet({kA, kB, 700, 701});
    spel.Tik(kA);
    spel.Tik(kB);
    if (vingerEerst) spel.platform.PressBegin(0, spel.Stuk(kO, 3), {10, 10});
    spel.Hint();
    ASSERT_EQ(spel.HintSpeler().Werk().STNR, kO);
    if (!vingerEerst) spel.platform.PressBegin(0, spel.Stuk(kO, 3), {10, 10});
    spel.platform.PressEnd(0, {10, 10});
    EXPECT_EQ(spel.Stand(kO), LijnStand::Dun) << vingerEerst;
    EXPECT_FALSE(spel.store.Has(OpslagSpellen::StandSleutel(kO))) << vingerEerst;

    spel.WachtOpHint();
    EXPECT_EQ(spel.Stand(kO), LijnStand::Punt) << vingerEerst;
    EXPECT_EQ(spel.Opgeslagen(kO), LijnStand::Punt) << vingerEerst;
    BordStand herteld = spel.Bord();
    TelFouten(herteld);
    EXPECT_EQ(spel.Bord().FoutTeller, herteld.FoutTeller) << vingerEerst;
    EXPECT_EQ(spel.Bord().FoutTeller, 2) << vingerEerst;
  }
}

TEST_F(HintAnimatie, AHintOnASolvedBoardRestoresTheSolvedLook) {
  spel.BouwMet({kA, kB});
  spel.Tik(kA);
  spel.Tik(kB);
  ASSERT_EQ(spel.Bord().FoutTeller, 0);
  spel.Hint();
  spel.WachtOpHint();
  EXPECT_EQ(spel.Stand(kO), 2);
  EXPECT_TRUE(spel.Geblokkeerd());
  EXPECT_TRUE(spel.KnoppenBruikbaar());
  EXPECT_FALSE(spel.Zichtbaar(spel.Stuk(kO, 0)));
  EXPECT_FALSE(spel.Zichtbaar(spel.Stuk(kO, 2)));
  EXPECT_TRUE(spel.Zichtbaar(spel.Stuk(kA, 1)));
}

TEST_F(HintAnimatie, ABulletHintOverABrokenSolvedLookShowsOnlyTheBullet) {
  spel.BouwMet({kA, kB, 700});
  for (const int lijn : {kA, kB, 700}) spel.Tik(lijn);
  ASSERT_EQ(spel.Bord().FoutTeller, 0);
  spel.Tik(700);
  spel.Tik(700);  // bullet, then thin: the board is open and no line is wrong
  ASSERT_EQ(spel.Bord().FoutTeller, 1);
  ASSERT_FALSE(spel.Zichtbaar(spel.Stuk(kO, 0)));
  spel.Hint();
  ASSERT_EQ(spel.HintSpeler().Werk().STNR, kO);
  spel.WachtOpHint();
  EXPECT_EQ(spel.Stand(kO), 2);
  EXPECT_EQ(spel.Opgeslagen(kO), 2);
  EXPECT_TRUE(spel.Zichtbaar(spel.Stuk(kO, 2)));
  // The thin line the solved look hid stays hidden: the hint shows its bullet and no more.
  EXPECT_FALSE(spel.Zichtbaar(spel.Stuk(kO, 0)));
  EXPECT_FALSE(spel.Geblokkeerd());
}

TEST_F(HintAnimatie, TheThickHintThatCompletesThePuzzleShowsTheSolvedState) {
  spel.BouwMet({kA, kB, 700});
  spel.Tik(kA);
  spel.Tik(kB);
  spel.Hint();  // the vertex rule rules out the third line at kA and kB
  spel.WachtOpHint();
  ASSERT_EQ(spel.Bord().FoutTeller, 1);
  spel.Hint();  // one answer line missing: the strand stage draws it
  EXPECT_EQ(spel.HintSpeler().Werk().STNR, 700);
  spel.WachtOpHint();
  EXPECT_EQ(spel.Bord().FoutTeller, 0);
  EXPECT_TRUE(spel.Geblokkeerd());
  for (const int lijn : {kA, kB, 700}) EXPECT_TRUE(spel.Zichtbaar(spel.Stuk(lijn, 1))) << lijn;
  EXPECT_FALSE(spel.Zichtbaar(spel.Stuk(kO, 2)));
  EXPECT_FALSE(spel.Zichtbaar(spel.Stuk(1, 0)));
}

}  // namespace

namespace {

// Game time from the hint colour appearing on `stuk` to the line taking its new state, run
// in steps of a millisecond so the waits are measured closely.
double KleurTotStand(HintSpel& spel, int lijn, scene::Handle stuk, scene::MaterialId kleur) {
  const int voor = spel.Stand(lijn);
  double gekleurd = -1;
  for (int i = 0; i < 10000 && spel.Stand(lijn) == voor; ++i) {
    spel.platform.Frame(0.001);
    if (gekleurd < 0 && spel.platform.scene.MaterialOf(stuk) == kleur) gekleurd = spel.platform.clock.Now();
  }
  return spel.platform.clock.Now() - gekleurd;
}

TEST_F(HintAnimatie, ABulletBlinksForOneSecond) {
  spel.BouwMet({kA, kB, kO + 1, kO + 2});
  spel.Tik(kA);
  spel.Tik(kB);
  spel.Hint();
  EXPECT_NEAR(KleurTotStand(spel, kO, spel.Stuk(kO, 2), spel.Beeld().GoedGeel()), 1.0, 0.006);
}

TEST_F(HintAnimatie, ACorrectionBlinksForOnePointEightSeconds) {
  spel.BouwMet({401});
  spel.Tik(400);
  spel.Hint();
  EXPECT_NEAR(KleurTotStand(spel, 400, spel.Stuk(400, 1), spel.Beeld().FoutRood()), 1.8, 0.009);
}

}  // namespace

namespace {

TEST(HintKnop, PressedUntilNothingIsFoundItSolvesPuzzleOneOnTheBoard) {
  HintSpel spel;
  spel.store.Write("SchermKleur", 3);
  spel.StartEnBouw();
  int hints = 0;
  while (spel.Druk(spel.Panelen().HintKnop()) && !spel.KnoppenBruikbaar()) {
    ++hints;
    while (!spel.KnoppenBruikbaar()) spel.Frames(1);
  }
  EXPECT_EQ(hints, 810);
  EXPECT_EQ(spel.Bord().FoutTeller, 0);
  int dik = 0;
  for (int n = 1; n <= AantalStrepen; ++n) {
    EXPECT_NE(spel.Stand(n), 0) << n;
    EXPECT_EQ(spel.Opgeslagen(n), spel.Stand(n)) << n;
    dik += spel.Stand(n) == 1 ? 1 : 0;
  }
  EXPECT_EQ(dik, 469);
  // The last press found nothing, which leaves even a solved board open.
  EXPECT_FALSE(spel.Geblokkeerd());
}

}  // namespace
