/*
 * Checks the solver that counts which line sets fit the numbers on a board, either as one single
 * loop or as a set of separate loops. Boards are made backwards: lines are drawn first and the
 * numbers are read off them, so the expected solution is known beforehand.
 */
#include "generation/oplosser.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "board/topologie.h"
#include "puzzles/catalogus.h"

namespace {

// A board whose hexagons all show their count of the given lines.
SchijfRij AlleCijfers(const AntwoordRij& strepen) {
  SchijfRij schijven{};
  // 7 stands for a disc without a number. The zeros from initialisation would be real clues that
  // forbid the lines around a disc, so they are overwritten first; discs after the hexagons keep
  // the 7.
  for (int d = 1; d <= AantalSchijven; ++d) schijven[d] = 7;
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    int aantal = 0;
    for (int n : DeTopologie().SchijfStreepArray[d]) aantal += strepen[n];
    schijven[d] = aantal;
  }
  return schijven;
}

// Draws one small loop per given pentagon. The pentagons must lie apart, as 1 and 12 do, for the
// result to be separate loops.
AntwoordRij RondVijfhoeken(std::initializer_list<int> hoeken) {
  AntwoordRij strepen{};
  for (int r : hoeken) {
    for (int n : DeTopologie().HoekStreepArray[r]) strepen[n] = 1;
  }
  return strepen;
}

TEST(Oplosser, PuzzleOneHasOneLoopAndItIsTheAnswer) {
  AntwoordRij antwoord{};
  SchijfRij schijven{};
  ASSERT_TRUE(SelecteerPuzzel(1, antwoord, schijven));
  const OplosUitkomst uitkomst = TelOplossingen(schijven, LusEis::EenLus);
  EXPECT_EQ(uitkomst.Oplossingen, 1);
  EXPECT_EQ(uitkomst.Eerste, antwoord);
}

TEST(Oplosser, ALoopRoundOnePentagonIsTheOnlyLoopItsNumbersAllow) {
  const AntwoordRij lus = RondVijfhoeken({1});
  for (LusEis eis : {LusEis::EenLus, LusEis::Lussen}) {
    const OplosUitkomst uitkomst = TelOplossingen(AlleCijfers(lus), eis);
    EXPECT_EQ(uitkomst.Oplossingen, 1);
    EXPECT_EQ(uitkomst.Eerste, lus);
  }
}

// Catches a solver that lets a loop close while thick lines are left outside it.
TEST(Oplosser, TwoSeparateLoopsAreNoSingleLoopButOneSetOfLoops) {
  const AntwoordRij lussen = RondVijfhoeken({1, 12});
  EXPECT_EQ(TelOplossingen(AlleCijfers(lussen), LusEis::EenLus).Oplossingen, 0);
  const OplosUitkomst uitkomst = TelOplossingen(AlleCijfers(lussen), LusEis::Lussen);
  EXPECT_EQ(uitkomst.Oplossingen, 1);
  EXPECT_EQ(uitkomst.Eerste, lussen);
}

// A board without numbers allows many loops, so the count has to come back as the limit itself,
// neither lower nor beyond it.
TEST(Oplosser, CountingStopsAtTheLimit) {
  SchijfRij leeg{};
  for (int d = 1; d <= AantalSchijven; ++d) leeg[d] = 7;
  for (int limiet : {1, 2, 3}) {
    EXPECT_EQ(TelOplossingen(leeg, LusEis::EenLus, limiet).Oplossingen, limiet);
  }
}

TEST(Oplosser, AFiveAmongZerosHasNoSolution) {
  SchijfRij schijven{};
  for (int d = 1; d <= AantalSchijven; ++d) schijven[d] = 7;
  schijven[241] = 5;
  // Each line of disc 241 is shared with a neighbour, and a zero there rules it out. The five can
  // then get no line at all, whichever loop rule applies.
  for (int d : DeTopologie().BurenArray[241]) schijven[d] = 0;
  for (LusEis eis : {LusEis::EenLus, LusEis::Lussen}) {
    EXPECT_EQ(TelOplossingen(schijven, eis).Oplossingen, 0);
  }
}

}  // namespace
