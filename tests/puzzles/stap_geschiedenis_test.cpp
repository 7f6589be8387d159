// The history past its room: the oldest steps give way, the newest stay in order; a restart is
// one step of many lines; a step on another puzzle starts it over.
#include "puzzles/stap_geschiedenis.h"

#include <gtest/gtest.h>

namespace {

constexpr int kSpel = 7;

LijnWijziging Wijziging(int lijn, int oud, int nieuw) { return {lijn, oud, nieuw, 0, 0, false}; }

int TerugLijn(StapGeschiedenis& geschiedenis) {
  const int lijn = geschiedenis.TerugStap()[0].Lijn;
  geschiedenis.Terug();
  return lijn;
}

TEST(StapGeschiedenis, PastItsRoomTheOldestStepsGiveWay) {
  StapGeschiedenis geschiedenis;
  const int kMeer = 10;
  for (int i = 0; i < static_cast<int>(StapGeschiedenis::kMaximum) + kMeer; ++i) {
    geschiedenis.Leg(kSpel, Wijziging(i, 0, 1));
  }
  int terug = 0;
  int laatste = 0;
  for (; geschiedenis.KanTerug(); ++terug) laatste = TerugLijn(geschiedenis);
  EXPECT_EQ(terug, static_cast<int>(StapGeschiedenis::kMaximum));
  EXPECT_EQ(laatste, kMeer);
  EXPECT_EQ(geschiedenis.VooruitStap()[0].Lijn, kMeer);
  geschiedenis.Vooruit();
  // A new step after going back drops the rest, also across the ring's end.
  geschiedenis.Leg(kSpel, Wijziging(7, 1, 2));
  EXPECT_FALSE(geschiedenis.KanVooruit());
  EXPECT_EQ(TerugLijn(geschiedenis), 7);
  EXPECT_EQ(TerugLijn(geschiedenis), kMeer);
  EXPECT_FALSE(geschiedenis.KanTerug());
}

TEST(StapGeschiedenis, AChangeThatLeavesTheLineIsNoStep) {
  StapGeschiedenis geschiedenis;
  geschiedenis.Leg(kSpel, Wijziging(3, 2, 2));
  EXPECT_FALSE(geschiedenis.KanTerug());
  geschiedenis.LegHerstart(kSpel, StandRij{});
  EXPECT_FALSE(geschiedenis.KanTerug());
}

TEST(StapGeschiedenis, ARestartIsOneStepOfEveryLineNotThin) {
  StapGeschiedenis geschiedenis;
  geschiedenis.Leg(kSpel, Wijziging(5, 0, 1));
  StandRij voor{};
  voor[5] = LijnStand::Dik;
  voor[9] = LijnStand::Punt;
  voor[AantalStrepen] = LijnStand::Dik;
  geschiedenis.LegHerstart(kSpel, voor);

  const StapGeschiedenis::Stap herstart = geschiedenis.TerugStap();
  ASSERT_EQ(herstart.Aantal(), 3U);
  EXPECT_EQ(herstart[0].Lijn, 5);
  EXPECT_EQ(herstart[1].Lijn, 9);
  EXPECT_EQ(herstart[1].Oud, LijnStand::Punt);
  EXPECT_EQ(herstart[2].Lijn, AantalStrepen);
  EXPECT_EQ(herstart[2].Nieuw, LijnStand::Dun);
  geschiedenis.Terug();
  EXPECT_EQ(geschiedenis.VooruitStap().Aantal(), 3U);
  EXPECT_EQ(TerugLijn(geschiedenis), 5);
  EXPECT_FALSE(geschiedenis.KanTerug());
  geschiedenis.Vooruit();
  geschiedenis.Vooruit();
  EXPECT_FALSE(geschiedenis.KanVooruit());
}

// Restarts of every line fill the ring many times over: each one that stays is whole.
TEST(StapGeschiedenis, ARestartGivesWayWhole) {
  StapGeschiedenis geschiedenis;
  StandRij vol{};
  for (int n = 1; n <= AantalStrepen; ++n) vol[n] = LijnStand::Punt;
  for (int i = 0; i < 12; ++i) {
    geschiedenis.Leg(kSpel, Wijziging(1, 0, 1));
    geschiedenis.LegHerstart(kSpel, vol);
  }
  int stappen = 0;
  for (; geschiedenis.KanTerug(); ++stappen) {
    const StapGeschiedenis::Stap stap = geschiedenis.TerugStap();
    EXPECT_TRUE(stap.Aantal() == 1U || stap.Aantal() == static_cast<std::size_t>(AantalStrepen)) << stap.Aantal();
    EXPECT_FALSE(stap[0].MetVorige);
    geschiedenis.Terug();
  }
  // 811 changes a pair: the newest five pairs fit in 4096.
  EXPECT_EQ(stappen, 10);
}

TEST(StapGeschiedenis, AStepOnAnotherPuzzleStartsItOver) {
  StapGeschiedenis geschiedenis;
  geschiedenis.Leg(kSpel, Wijziging(5, 0, 1));
  geschiedenis.Leg(kSpel, Wijziging(6, 0, 1));
  geschiedenis.Terug();
  geschiedenis.Leg(kSpel + 1, Wijziging(8, 0, 2));
  EXPECT_EQ(geschiedenis.Nummer(), kSpel + 1);
  EXPECT_EQ(TerugLijn(geschiedenis), 8);
  EXPECT_FALSE(geschiedenis.KanTerug());
  geschiedenis.Wis();
  EXPECT_EQ(geschiedenis.Nummer(), 0);
  EXPECT_FALSE(geschiedenis.KanVooruit());
}

}  // namespace
