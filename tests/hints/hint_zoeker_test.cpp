#include <gtest/gtest.h>

#include "hints/hint_bord_fixture.h"

namespace {

TEST(HintZoeker, AWrongBulletIsCorrectedBeforeAWrongThickLineWhateverTheirNumbers) {
  HintBord bord;
  bord.Antwoord(700).Zet(700, 2).Zet(5, 1);
  bord.FoutTeller = 2;
  const HintDoel doel = bord.Zoek();
  EXPECT_EQ(doel.Soort, HintSoort::Correctie);
  EXPECT_EQ(doel.STNR, 700);
  EXPECT_EQ(doel.FTST, 2);
  EXPECT_EQ(doel.GDST, 1);
  EXPECT_EQ(doel.Stap, 1);
}

TEST(HintZoeker, OfTwoWrongBulletsTheLowerNumberedComesFirst) {
  HintBord bord;
  bord.Antwoord(300).Antwoord(40).Zet(300, 2).Zet(40, 2);
  EXPECT_EQ(bord.Zoek().STNR, 40);
}

TEST(HintZoeker, AWrongThickLineIsCorrectedToABullet) {
  HintBord bord;
  bord.Zet(12, 1);
  const HintDoel doel = bord.Zoek();
  EXPECT_EQ(doel.Soort, HintSoort::Correctie);
  EXPECT_EQ(doel.STNR, 12);
  EXPECT_EQ(doel.FTST, 1);
  EXPECT_EQ(doel.GDST, 2);
  EXPECT_EQ(doel.Stap, 2);
}

TEST(HintZoeker, NoDeductionWhileAnErrorIsLeft) {
  // A 0 would give a bullet at once; the wrong thick line elsewhere goes first.
  HintBord bord;
  bord.Getal(100, 0).Zet(800, 1);
  EXPECT_EQ(bord.Zoek().Stap, 2);
}

TEST(HintZoeker, AnEarlierStageWinsOverALowerNumberedDisc) {
  // Disc 30's one with a thick outside line is stage 9; disc 200's zero is stage 4.
  HintBord bord;
  bord.Getal(30, 1).Rond(30, "......", "|.....").Antwoord(HintBord::Buiten(30, 0));
  bord.Getal(100, 0);
  const HintDoel doel = bord.Zoek();
  EXPECT_EQ(doel.Stap, 4);
  EXPECT_EQ(doel.STNR, HintBord::Lijn(100, 0));
}

TEST(HintZoeker, NothingOnAnUntouchedBoardWithoutNumbers) {
  HintBord bord;
  bord.Antwoord(1);
  bord.FoutTeller = 5;
  EXPECT_FALSE(Gevonden(bord.Zoek()));
  EXPECT_EQ(bord.Zoek().Stap, 0);
}

TEST(HintZoeker, OnASolvedBoardADeductionCanStillGiveABullet) {
  // Two thick answer lines at a vertex, the third thin: stage 3 rules it out.
  HintBord bord;
  const int a = HintBord::Lijn(181, 0);
  const int b = HintBord::Lijn(181, 1);
  bord.Antwoord(a).Antwoord(b).Zet(a, 1).Zet(b, 1);
  bord.FoutTeller = 0;
  const HintDoel doel = bord.Zoek();
  EXPECT_EQ(doel.Soort, HintSoort::Punt);
  EXPECT_EQ(doel.STNR, HintBord::Buiten(181, 0));
  EXPECT_EQ(doel.Stap, 3);
}

TEST(PasHintToe, LeavesTheStateTheLastAnimationStepLeavesCountedFromTheLinesRealState) {
  struct Geval {
    HintDoel doel;
    int voor;
    bool antwoord;
    int na, fouten;
  };
  const Geval gevallen[] = {
      {{HintSoort::Punt, 9}, 0, false, 2, 4},
      {{HintSoort::Streep, 9}, 0, true, 1, 3},
      {{HintSoort::Correctie, 9, 2, 1}, 2, true, 1, 3},
      {{HintSoort::Correctie, 9, 1, 2}, 1, false, 2, 3},
      // The line changed while the hint ran: the counter follows the change that is really made.
      {{HintSoort::Streep, 9}, 1, true, 1, 4},
      {{HintSoort::Streep, 9}, 2, true, 1, 3},
      {{HintSoort::Correctie, 9, 1, 2}, 0, false, 2, 4},
      {{HintSoort::Geen, 9}, 1, false, 1, 4},
  };
  for (const Geval& g : gevallen) {
    BordStand bord;
    bord.SpeelWaarden[9] = g.voor;
    bord.AntwoordWaarden[9] = g.antwoord ? 1 : 0;
    bord.FoutTeller = 4;
    const LijnWijziging w = PasHintToe(g.doel, bord);
    EXPECT_EQ(bord.SpeelWaarden[9], g.na) << g.voor;
    EXPECT_EQ(bord.FoutTeller, g.fouten) << g.voor;
    if (Gevonden(g.doel)) {
      EXPECT_EQ(w.Oud, g.voor);
    }
  }
}

}  // namespace
