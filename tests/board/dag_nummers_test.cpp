/*
 * Checks that a date and its puzzle number map to each other without gaps or clashes. A table pins
 * single dates, a second test keeps day numbers apart from the numbered series, and a third walks
 * every place from the first day to the last.
 */
#include "board/dag_nummers.h"

#include <gtest/gtest.h>

#include "board/gemaakte_nummers.h"

namespace {

// A number is the date's digits, year first: 25 December 2026 is 20261225. Weekdays run from 1 for
// Monday to 7 for Sunday.
struct DatumGeval {
  Datum datum;
  int nummer;  // 0: no day's puzzle
  int weekdag;
};

class Data : public testing::TestWithParam<DatumGeval> {};

// The numbers are what every device makes for the date: pinned, like the records behind them.
TEST_P(Data, EachDateHasItsOwnNumberAndWeekday) {
  const DatumGeval g = GetParam();
  EXPECT_EQ(DagNummer(g.datum), g.nummer);
  // A refused date has no weekday to ask for; the 0 in its row is only filler.
  if (g.nummer == 0) return;
  EXPECT_TRUE(IsDagNummer(g.nummer));
  EXPECT_EQ(Weekdag(g.nummer), g.weekdag);
}

// The leap rule is pinned on both sides: 2000 has a 29 February, 2100 has none.
INSTANTIATE_TEST_SUITE_P(Vast, Data,
                         testing::Values(DatumGeval{{2026, 12, 25}, 20261225, 5}, DatumGeval{{2026, 12, 28}, 20261228, 1},
                                         DatumGeval{{2027, 1, 3}, 20270103, 7}, DatumGeval{{2000, 1, 1}, 20000101, 6},
                                         DatumGeval{{2199, 12, 31}, 21991231, 2}, DatumGeval{{2028, 2, 29}, 20280229, 2},
                                         DatumGeval{{2000, 2, 29}, 20000229, 2},
                                         // no such dates, or none we number
                                         DatumGeval{{2100, 2, 29}, 0, 0}, DatumGeval{{2027, 2, 29}, 0, 0},
                                         DatumGeval{{2026, 4, 31}, 0, 0}, DatumGeval{{2026, 13, 1}, 0, 0},
                                         DatumGeval{{2026, 0, 10}, 0, 0}, DatumGeval{{2026, 1, 0}, 0, 0},
                                         DatumGeval{{1999, 12, 31}, 0, 0}, DatumGeval{{2200, 1, 1}, 0, 0},
                                         DatumGeval{{1970, 1, 1}, 0, 0}));

TEST(DagNummers, NeverMeetTheNumberedSeries) {
  EXPECT_GT(EersteDag, HoogsteGemaaktePuzzel);
  // The last three lie between real day numbers but name no date: day 32, month 13 and month 0.
  for (const int nummer : {1, 52, 53, HoogsteGemaaktePuzzel, HoogsteGemaaktePuzzel + 1, 20261232, 20261300, 20260001}) {
    EXPECT_FALSE(IsDagNummer(nummer)) << nummer;
  }
  EXPECT_TRUE(IsGemaakt(53));
  EXPECT_TRUE(IsGemaakt(20261225));
  EXPECT_FALSE(IsGemaakt(52));
  EXPECT_FALSE(IsGemaakt(HoogsteGemaaktePuzzel + 1));
}

// Runs of days count on places: the day after the last of a month or a year is the next place.
TEST(DagPlaats, EveryDateFollowsTheOneBeforeAcrossMonthsAndYears) {
  EXPECT_EQ(DagPlaats(EersteDag), 0);
  EXPECT_EQ(DagPlaats(LaatsteDag), AantalDagen - 1);
  int vorige = EersteDag;
  for (int plaats = 1; plaats < AantalDagen; ++plaats) {
    const int nummer = DagVanPlaats(plaats);
    ASSERT_TRUE(IsDagNummer(nummer)) << plaats;
    ASSERT_GT(nummer, vorige);
    ASSERT_EQ(DagPlaats(nummer), plaats);
    // Sunday wraps to Monday: 7 % 7 + 1 is 1.
    ASSERT_EQ(Weekdag(nummer), Weekdag(vorige) % 7 + 1) << nummer;
    vorige = nummer;
  }
  // Year's end, a leap February and a common one, spelled out by hand.
  EXPECT_EQ(DagVanPlaats(DagPlaats(20261231) + 1), 20270101);
  EXPECT_EQ(DagVanPlaats(DagPlaats(20280228) + 1), 20280229);
  EXPECT_EQ(DagVanPlaats(DagPlaats(20270228) + 1), 20270301);
}

}  // namespace
