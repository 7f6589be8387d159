// The history past its room: the oldest steps give way, the newest stay in order.
#include "play/zet_geschiedenis.h"

#include <gtest/gtest.h>

namespace {

LijnWijziging Wijziging(int lijn, int oud, int nieuw) { return {lijn, oud, nieuw, 0, 0, false}; }

TEST(ZetGeschiedenis, PastItsRoomTheOldestStepsGiveWay) {
  ZetGeschiedenis geschiedenis;
  const int kMeer = 10;
  for (int i = 0; i < static_cast<int>(ZetGeschiedenis::kMaximum) + kMeer; ++i) geschiedenis.Leg(Wijziging(i, 0, 1));
  int terug = 0;
  int laatste = 0;
  for (; geschiedenis.KanTerug(); ++terug) laatste = geschiedenis.Terug().Lijn;
  EXPECT_EQ(terug, static_cast<int>(ZetGeschiedenis::kMaximum));
  EXPECT_EQ(laatste, kMeer);
  EXPECT_EQ(geschiedenis.Vooruit().Lijn, kMeer);
  // A new step after going back drops the rest, also across the ring's end.
  geschiedenis.Leg(Wijziging(7, 1, 2));
  EXPECT_FALSE(geschiedenis.KanVooruit());
  EXPECT_EQ(geschiedenis.Terug().Lijn, 7);
  EXPECT_EQ(geschiedenis.Terug().Lijn, kMeer);
  EXPECT_FALSE(geschiedenis.KanTerug());
}

TEST(ZetGeschiedenis, AChangeThatLeavesTheLineIsNoStep) {
  ZetGeschiedenis geschiedenis;
  geschiedenis.Leg(Wijziging(3, 2, 2));
  EXPECT_FALSE(geschiedenis.KanTerug());
}

}  // namespace
