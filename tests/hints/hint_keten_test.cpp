#include <gtest/gtest.h>

#include "hints/hint_bord_fixture.h"
#include "hints/hint_keten.h"
#include "puzzles/catalogus.h"

namespace {

// A ring of the six lines around one disc, with every other hexagonal disc showing its count.
struct RingPuzzel {
  AntwoordRij antwoord{};
  SchijfRij schijven{};
  explicit RingPuzzel(int midden) {
    for (int k = 0; k < 6; ++k) antwoord[HintBord::Lijn(midden, k)] = 1;
    schijven.fill(7);
    schijven[0] = 0;
    for (int d = 1; d <= AantalZeshoeken; ++d) {
      if (d == midden) continue;
      int n = 0;
      for (int k = 0; k < 6; ++k) n += antwoord[HintBord::Lijn(d, k)];
      schijven[d] = n;
    }
  }
};

TEST(HintKeten, DecidesEveryLineOfAFullyNumberedRing) {
  const RingPuzzel p(100);
  const HintKetenUitkomst uit = VolgHintKeten(p.antwoord, p.schijven);
  EXPECT_EQ(uit.Beslist, AantalStrepen);
  EXPECT_EQ(uit.Dik, 6);
  EXPECT_EQ(uit.FoutTeller, 0);
  EXPECT_TRUE(uit.Opgelost);
  EXPECT_EQ(uit.Hints, AantalStrepen);
  int som = 0;
  for (const int n : uit.PerStap) som += n;
  EXPECT_EQ(som, uit.Hints);
  // An untouched board has no errors to correct.
  EXPECT_EQ(uit.PerStap[1] + uit.PerStap[2], 0);
}

TEST(HintKeten, PuzzleOneIsDecidedWholeFromAnUntouchedBoard) {
  AntwoordRij antwoord{};
  SchijfRij schijven{};
  ASSERT_TRUE(SelecteerPuzzel(1, antwoord, schijven));
  const HintKetenUitkomst uit = VolgHintKeten(antwoord, schijven);
  EXPECT_EQ(uit.Beslist, 810);
  EXPECT_EQ(uit.Dik, 469);
  EXPECT_EQ(uit.Beslist - uit.Dik, 341);
  EXPECT_EQ(uit.FoutTeller, 0);
  EXPECT_TRUE(uit.Opgelost);
}

TEST(HintKeten, StopsWhereNothingIsFound) {
  // No numbers at all: the first press already finds nothing.
  RingPuzzel p(100);
  p.schijven.fill(7);
  const HintKetenUitkomst uit = VolgHintKeten(p.antwoord, p.schijven);
  EXPECT_EQ(uit.Hints, 0);
  EXPECT_EQ(uit.Beslist, 0);
  EXPECT_EQ(uit.FoutTeller, 6);
  EXPECT_FALSE(uit.Opgelost);
}

}  // namespace
