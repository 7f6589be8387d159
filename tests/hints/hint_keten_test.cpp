#include <gtest/gtest.h>

#include "hints/hint_bord_fixture.h"
#include "hints/hint_keten.h"
#include "hints/hint_zoeker.h"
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

// The chain skips the error scans while it knows no line is wrong. Every record's chain still
// gives the hints of the full search pressed again and again, puzzle 20's corrections included.
TEST(HintKeten, GivesTheHintsOfTheFullSearchOnEveryRecord) {
  int correcties = 0;
  for (int nummer = 1; nummer <= AantalPuzzels; ++nummer) {
    BordStand bord;
    SelecteerPuzzel(nummer, bord.AntwoordWaarden, bord.SchijfWaarden);
    TelFouten(bord);
    StrengWerk werk;
    HintKetenUitkomst vol;
    for (HintDoel d = ZoekHint(bord, DeTopologie(), werk); Gevonden(d); d = ZoekHint(bord, DeTopologie(), werk)) {
      PasHintToe(d, bord);
      ++vol.Hints;
      ++vol.PerStap[static_cast<std::size_t>(d.Stap)];
    }
    const HintKetenUitkomst keten = VolgHintKeten(bord.AntwoordWaarden, bord.SchijfWaarden);
    EXPECT_EQ(keten.Hints, vol.Hints) << nummer;
    EXPECT_EQ(keten.PerStap, vol.PerStap) << nummer;
    EXPECT_EQ(keten.FoutTeller, bord.FoutTeller) << nummer;
    correcties += vol.PerStap[1] + vol.PerStap[2];
  }
  EXPECT_GT(correcties, 0);
}

}  // namespace
