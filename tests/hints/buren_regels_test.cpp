/*
 * Checks the hint stages that look at a single corner, at one disc's own count, or at two or three
 * neighbouring numbers. Some tests ask for one hint; others put each hint on the board and ask
 * again until the stage is silent, which fixes the full list and its order. Expected lines are
 * worked out from the position of one disc beside another, so they don't depend on how the board
 * numbers its lines.
 */
#include <gtest/gtest.h>

#include <vector>

#include "hints/hint_bord_fixture.h"

namespace {


// Every proposal of one stage, each applied before the next is asked for.
std::vector<int> AlleVoorstellen(HintBord& bord, const Afleiding& regel, HintSoort soort) {
  std::vector<int> lijnen;
  // The loop ends only when the stage finds nothing more, so each proposal has to be set before
  // the next question; otherwise the same hint would return forever.
  for (HintDoel h = regel.OpBord(bord.Regels()); Gevonden(h); h = regel.OpBord(bord.Regels())) {
    EXPECT_EQ(h.Soort, soort);
    lijnen.push_back(h.STNR);
    // State 1 is a thick line and 2 a bullet; 0 is still undecided.
    bord.Zet(h.STNR, soort == HintSoort::Streep ? 1 : 2);
  }
  return lijnen;
}

// The position around d of the line it shares with e.
int PositieNaar(int d, int e) {
  for (int k = 0; k < 6; ++k) {
    if (HintBord::Lijn(d, k) == LijnTussen(d, e)) return k;
  }
  // The discs do not touch.
  return -1;
}

struct HoekpuntStand {
  int a, buiten, b;  // states of line k, outside line k, line k+1 at vertex 0 of disc 181
  HintSoort soort;
  int dunne;  // which of the three is proposed: 0, 1, 2
};

class HoekpuntGeval : public testing::TestWithParam<HoekpuntStand> {};

TEST_P(HoekpuntGeval, OneThinLineIsDecidedByTheOtherTwo) {
  const HoekpuntStand& g = GetParam();
  // The order matches the fields a, buiten and b, so that dunne can index this array.
  const int lijnen[3] = {HintBord::Lijn(181, 0), HintBord::Buiten(181, 0), HintBord::Lijn(181, 1)};
  HintBord bord;
  bord.Zet(lijnen[0], g.a).Zet(lijnen[1], g.buiten).Zet(lijnen[2], g.b);
  const HintDoel doel = HoekpuntRegel.OpBord(bord.Regels());
  EXPECT_EQ(doel.Soort, g.soort);
  EXPECT_EQ(doel.STNR, g.soort == HintSoort::Geen ? 0 : lijnen[g.dunne]);
}

// Two thick lines close the corner, so the third gets a bullet. One thick line and one bullet
// force the third to carry the loop on, and two bullets make the third a dead end. With two or
// three undecided lines, or none, there is nothing to propose.
INSTANTIATE_TEST_SUITE_P(Stap3, HoekpuntGeval,
                         testing::Values(HoekpuntStand{1, 1, 0, HintSoort::Punt, 2}, HoekpuntStand{1, 0, 2, HintSoort::Streep, 1},
                                         HoekpuntStand{0, 2, 2, HintSoort::Punt, 0}, HoekpuntStand{0, 0, 1, HintSoort::Geen, 0},
                                         HoekpuntStand{0, 0, 0, HintSoort::Geen, 0}, HoekpuntStand{1, 2, 1, HintSoort::Geen, 0}));

TEST(HoekpuntRegel, PentagonVertexFourJoinsLinesFourAndZero) {
  const Topologie& t = DeTopologie();
  HintBord bord;
  bord.Zet(t.HoekStreepArray[1][4], 1).Zet(t.HoekStreepArray[1][0], 1);
  const HintDoel doel = HoekpuntRegel.OpBord(bord.Regels());
  EXPECT_EQ(doel.Soort, HintSoort::Punt);
  EXPECT_EQ(doel.STNR, t.HoekStuitArray[1][4]);
}

TEST(HoekpuntRegel, PentagonVerticesComeAfterEveryHexagonVertex) {
  const Topologie& t = DeTopologie();
  HintBord bord;
  // Both corners are ready for a bullet. The pentagon belongs to disc 1, far below 260, yet the
  // hexagon must win, so the order is not by disc number alone.
  bord.Zet(t.HoekStreepArray[1][0], 1).Zet(t.HoekStreepArray[1][1], 1);
  bord.Zet(HintBord::Lijn(260, 4), 1).Zet(HintBord::Lijn(260, 5), 1);
  EXPECT_EQ(HoekpuntRegel.OpBord(bord.Regels()).STNR, HintBord::Buiten(260, 4));
}

struct TelGeval {
  int getal;
  const char* lijnen;
  Verwacht verwacht;
};

class TelRegelGeval : public testing::TestWithParam<TelGeval> {};

TEST_P(TelRegelGeval, CountsThickLinesAndBullets) {
  const TelGeval& g = GetParam();
  HintBord bord;
  bord.Getal(100, g.getal).Rond(100, g.lijnen);
  const HintDoel doel = TelRegel.OpBord(bord.Regels());
  EXPECT_EQ(doel.Soort, g.verwacht.soort);
  EXPECT_EQ(doel.STNR, VerwachteLijn(100, g.verwacht));
}

// The stage acts in two cases: the number is reached and the rest get bullets, or the undecided
// lines are exactly as many as are still needed. With "x.x.x." a three needs all three open lines,
// but "||x..." leaves three open for one place and says nothing. A 7 is a disc without a number.
INSTANTIATE_TEST_SUITE_P(Stap4, TelRegelGeval,
                         testing::Values(TelGeval{0, "......", Punt('L', 0)}, TelGeval{3, "x.x.x.", Dik('L', 1)},
                                         TelGeval{2, "|x|x..", Punt('L', 4)}, TelGeval{2, "||xxxx", Niets},
                                         TelGeval{3, "||x...", Niets}, TelGeval{7, "......", Niets}));

TEST(TelRegel, AZeroGetsOneBulletPerHint) {
  HintBord bord;
  bord.Getal(100, 0);
  std::vector<int> verwacht;
  for (int k = 0; k < 6; ++k) verwacht.push_back(HintBord::Lijn(100, k));
  EXPECT_EQ(AlleVoorstellen(bord, TelRegel, HintSoort::Punt), verwacht);
}

TEST(TweeVijven, LineBetweenThenFarLinesOfTheLowerFiveThenOfTheOther) {
  HintBord bord;
  bord.Getal(1, 5).Getal(2, 5);
  const int k = PositieNaar(1, 2);
  const int j = PositieNaar(2, 1);
  // With the line between thick, each of its ends continues along just one of the two discs. Each
  // five can miss only one line, so its gap lies next to the shared line and the three far lines
  // are thick. Lines k+1 and k+5 stay open, since either may hold the gap.
  const std::vector<int> verwacht = {LijnTussen(1, 2),  HintBord::Lijn(1, k + 2), HintBord::Lijn(1, k + 3),
                                     HintBord::Lijn(1, k + 4), HintBord::Lijn(2, j + 2), HintBord::Lijn(2, j + 3),
                                     HintBord::Lijn(2, j + 4)};
  EXPECT_EQ(AlleVoorstellen(bord, TweeVijven, HintSoort::Streep), verwacht);
}

struct BuurGeval {
  const Afleiding* regel;
  int buurgetal;
  HintSoort soort;
};

class EenNaastBuur : public testing::TestWithParam<BuurGeval> {};

TEST_P(EenNaastBuur, DecidesTheLineBetween) {
  const BuurGeval& g = GetParam();
  HintBord bord;
  bord.Getal(1, 1).Getal(2, g.buurgetal);
  const HintDoel doel = g.regel->OpBord(bord.Regels());
  EXPECT_EQ(doel.Soort, g.soort);
  EXPECT_EQ(doel.STNR, g.soort == HintSoort::Geen ? 0 : LijnTussen(1, 2));
}

// If the line between were thick, the loop would have to go on at both ends. Two ones have no line
// left for that, and a two beside a one would have to take both and reach three. Beside a five a
// bullet is impossible: the five's other lines would push the loop onto two lines of the one.
// Threes and fours leave both states open.
INSTANTIATE_TEST_SUITE_P(Stap6, EenNaastBuur,
                         testing::Values(BuurGeval{&EenNaastEenTweeVijf, 1, HintSoort::Punt},
                                         BuurGeval{&EenNaastEenTweeVijf, 2, HintSoort::Punt},
                                         BuurGeval{&EenNaastEenTweeVijf, 5, HintSoort::Streep},
                                         BuurGeval{&EenNaastEenTweeVijf, 3, HintSoort::Geen},
                                         BuurGeval{&EenNaastEenTweeVijf, 4, HintSoort::Geen}));

TEST(EenNaastVier, BulletsOnTheThreeLinesFacingAway) {
  HintBord bord;
  bord.Getal(1, 1).Getal(2, 4);
  const int k = PositieNaar(1, 2);
  // The middle far line is decided beforehand, to show that the stage passes over it and still
  // names the other two.
  bord.Zet(HintBord::Lijn(1, k + 3), 1);
  EXPECT_EQ(AlleVoorstellen(bord, EenNaastVier, HintSoort::Punt),
            (std::vector<int>{HintBord::Lijn(1, k + 2), HintBord::Lijn(1, k + 4)}));
}

TEST(TweeNaastTweeVijven, TouchingFivesGiveBulletsOnlyOnTheTwoFarLines) {
  // Around disc 1, disc 2 and face centre 241 are neighbours of each other.
  HintBord bord;
  bord.Getal(1, 2).Getal(2, 5).Getal(241, 5);
  const std::vector<int> voorstellen = AlleVoorstellen(bord, TweeNaastTweeVijven, HintSoort::Punt);
  const int p = 5;  // 241 lies beside line 5 of disc 1, disc 2 beside line 0
  ASSERT_EQ(PositieNaar(1, 241), p);
  ASSERT_EQ(PositieNaar(1, 2), 0);
  EXPECT_EQ(voorstellen, (std::vector<int>{HintBord::Lijn(1, p + 3), HintBord::Lijn(1, p + 4)}));
}

// A bullet towards one five would make the lines on both sides of it thick and use up the two. The
// other five would then have a bullet as well and demand its own two neighbouring lines, which is
// more than two in all.
TEST(TweeNaastTweeVijven, ApartFivesGiveTheLinesBetween) {
  HintBord bord;
  bord.Getal(1, 2).Getal(2, 5).Getal(6, 5);
  const int k2 = PositieNaar(1, 2);
  const int k6 = PositieNaar(1, 6);
  // The lines come in order of position round the two, whichever five has the lower disc number.
  std::vector<int> verwacht = {HintBord::Lijn(1, std::min(k2, k6)), HintBord::Lijn(1, std::max(k2, k6))};
  EXPECT_EQ(AlleVoorstellen(bord, TweeNaastTweeVijven, HintSoort::Streep), verwacht);
}

TEST(TweeNaastTweeVijven, OneOrThreeFivesGiveNothing) {
  HintBord een;
  een.Getal(1, 2).Getal(2, 5);
  EXPECT_FALSE(Gevonden(TweeNaastTweeVijven.OpBord(een.Regels())));
  HintBord drie;
  // This board holds the touching pair and the apart pair of the tests above together, so the
  // stage must count the fives before it acts on any pair.
  drie.Getal(1, 2).Getal(2, 5).Getal(6, 5).Getal(241, 5);
  EXPECT_FALSE(Gevonden(TweeNaastTweeVijven.OpBord(drie.Regels())));
}

}  // namespace
