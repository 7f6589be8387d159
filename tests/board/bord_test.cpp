#include "board/bord.h"

#include <gtest/gtest.h>

namespace {

// One line changed on a board whose only answer line is line 2 and whose other lines are all
// as the answer wants them, so the counter counts the changed line alone.
struct Geval {
  int lijn;  // 1: not in the answer, 2: in it
  int oud, nieuw;
  int foutenVoor, foutenNa;
};

constexpr int Dun = LijnStand::Dun, Dik = LijnStand::Dik, Punt = LijnStand::Punt;

class ZetLijnTabel : public ::testing::TestWithParam<Geval> {};

TEST_P(ZetLijnTabel, MovesTheCounterByTheLinesRealOldAndNewStateAgainstTheAnswer) {
  const Geval g = GetParam();
  BordStand bord;
  bord.AntwoordWaarden[2] = 1;
  bord.SpeelWaarden[2] = Dik;
  bord.SpeelWaarden[g.lijn] = g.oud;
  TelFouten(bord);
  ASSERT_EQ(bord.FoutTeller, g.foutenVoor);

  const LijnWijziging w = ZetLijn(bord, g.lijn, g.nieuw);
  EXPECT_EQ(bord.FoutTeller, g.foutenNa);
  EXPECT_EQ(bord.SpeelWaarden[g.lijn], g.nieuw);
  EXPECT_EQ(w.Lijn, g.lijn);
  EXPECT_EQ(w.Oud, g.oud);
  EXPECT_EQ(w.Nieuw, g.nieuw);
  EXPECT_EQ(w.Opgelost, g.foutenNa == 0);
  EXPECT_EQ(w.BS1, DeTopologie().LijnSchijven[g.lijn][0]);
  EXPECT_EQ(w.BS2, DeTopologie().LijnSchijven[g.lijn][1]);
  EXPECT_LT(w.BS1, w.BS2);
  EXPECT_EQ(bord.BasisFoutTeller, 1) << "the answer's size is no business of a line change";
}

// Only thick counts as drawn: a bullet is as much "not the loop" as a thin line.
INSTANTIATE_TEST_SUITE_P(BuitenHetAntwoord, ZetLijnTabel,
                         ::testing::Values(Geval{1, Dun, Dun, 0, 0}, Geval{1, Dun, Dik, 0, 1}, Geval{1, Dun, Punt, 0, 0},
                                           Geval{1, Dik, Dun, 1, 0}, Geval{1, Dik, Dik, 1, 1}, Geval{1, Dik, Punt, 1, 0},
                                           Geval{1, Punt, Dun, 0, 0}, Geval{1, Punt, Dik, 0, 1},
                                           Geval{1, Punt, Punt, 0, 0}));
INSTANTIATE_TEST_SUITE_P(InHetAntwoord, ZetLijnTabel,
                         ::testing::Values(Geval{2, Dun, Dun, 1, 1}, Geval{2, Dun, Dik, 1, 0}, Geval{2, Dun, Punt, 1, 1},
                                           Geval{2, Dik, Dun, 0, 1}, Geval{2, Dik, Dik, 0, 0}, Geval{2, Dik, Punt, 0, 1},
                                           Geval{2, Punt, Dun, 1, 1}, Geval{2, Punt, Dik, 1, 0},
                                           Geval{2, Punt, Punt, 1, 1}));

TEST(ZetLijn, CountsFromTheStateTheLineHasNotTheOneACallerRemembers) {
  BordStand bord;
  bord.AntwoordWaarden[7] = 1;
  TelFouten(bord);
  ASSERT_EQ(bord.FoutTeller, 1);
  ZetLijn(bord, 7, Dik);
  // A second change to the same state moves nothing, however often it comes.
  ZetLijn(bord, 7, Dik);
  EXPECT_EQ(bord.FoutTeller, 0);
  ZetLijn(bord, 7, Punt);
  ZetLijn(bord, 7, Dun);
  EXPECT_EQ(bord.FoutTeller, 1);
}

TEST(VolgendeTikStand, CyclesThinThickBulletThin) {
  EXPECT_EQ(VolgendeTikStand(Dun), Dik);
  EXPECT_EQ(VolgendeTikStand(Dik), Punt);
  EXPECT_EQ(VolgendeTikStand(Punt), Dun);
}

}  // namespace
