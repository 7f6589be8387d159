/*
 * Checks the hint stages that reason from the lines leading away from a numbered hexagon. A table
 * row draws the surroundings of one disc as two strings, a fixture turns them into line states,
 * and a single stage is asked for its hint on that board. Calling the stage directly keeps earlier
 * stages from answering first.
 */
#include <gtest/gtest.h>

#include "hints/hint_bord_fixture.h"

namespace {


// In both strings the position is the line's place round the disc: '|' is thick, 'x' a bullet and
// '.' undecided. Outside line k leaves the corner where lines k and k+1 meet, with 5 followed by
// 0.
struct Geval {
  const char* naam;
  const Afleiding* regel;
  int getal;
  const char* lijnen;
  const char* buiten;
  Verwacht verwacht;
};

constexpr int kSchijf = 100;

const Geval kGevallen[] = {
    {"9: five, thick outside 4: lines 0..3 in order", &VijfOfEenMetBuitenlijn, 5, "......", "....|.", Dik('L', 0)},
    {"9: five, thick outside 4, line 0 decided", &VijfOfEenMetBuitenlijn, 5, "|.....", "....|.", Dik('L', 1)},
    {"9: five, bullet outside 5: lines 5 and 0", &VijfOfEenMetBuitenlijn, 5, "......", ".....x", Dik('L', 5)},
    {"9: one, thick outside 0: bullet on line 2", &VijfOfEenMetBuitenlijn, 1, "......", "|.....", Punt('L', 2)},
    {"9: one, bullet outside 2", &VijfOfEenMetBuitenlijn, 1, "......", "..x...", Punt('L', 2)},
    {"9: nothing decided outside", &VijfOfEenMetBuitenlijn, 5, "......", "......", Niets},
    {"9: a three is not looked at", &VijfOfEenMetBuitenlijn, 3, "......", "|.....", Niets},
    {"10: two, bullet outside 0, line 2 thick", &TweeMetPuntBuitenlijn, 2, "..|...", "x.....", Punt('L', 0)},
    {"10: two, bullet outside 0, outside 3 thick", &TweeMetPuntBuitenlijn, 2, "......", "x..|..", Punt('L', 0)},
    {"10: only outside 5 thick is not far enough", &TweeMetPuntBuitenlijn, 2, "......", "x....|", Niets},
    {"10: line 0 decided, line 1 next", &TweeMetPuntBuitenlijn, 2, "|.|...", "x.....", Punt('L', 1)},
    {"11: four, bullets outside 0 and 1", &VierOfTweeMetTweePunten, 4, "......", "xx....", Dik('L', 0)},
    {"11: two, bullets outside 5 and 0 wrap", &VierOfTweeMetTweePunten, 2, "......", "x....x", Punt('L', 5)},
    {"11: bullets not in a row", &VierOfTweeMetTweePunten, 4, "......", "x.x...", Niets},
    {"12: bullets outside 5 and 0: outside 1 thick", &DrieMetTweePunten, 3, "......", "x....x", Dik('O', 1)},
    {"12: outside 2 decided, outside 3 gets a bullet", &DrieMetTweePunten, 3, "......", "xx|...", Punt('O', 3)},
    {"12: bullets outside 0 and 2: outside 1 thick", &DrieMetTweePunten, 3, "......", "x.x...", Dik('O', 1)},
    {"12: outside 1 decided, outside 4 thick", &DrieMetTweePunten, 3, "......", "x|x...", Dik('O', 4)},
    {"13: five, thin lines 0 and 5: outside 5", &EenTekortTweeDun, 5, ".||||.", "......", Dik('O', 5)},
    {"13: three, thin lines 2 and 3: outside 2", &EenTekortTweeDun, 3, "||..xx", "......", Dik('O', 2)},
    {"13: thin lines not side by side", &EenTekortTweeDun, 3, "||.x.x", "......", Niets},
    {"13: one thick too few is required", &EenTekortTweeDun, 3, "|x..xx", "......", Niets},
    {"14: bullet outside 0, thick outside 2", &VierMetBuitenlijnen, 4, "......", "x.|...", Dik('L', 0)},
    {"14: thick outside 0 and 2: lines 4, 5", &VierMetBuitenlijnen, 4, "......", "|.|...", Dik('L', 4)},
    {"14: thick outside 0 and 3: lines 2, 5", &VierMetBuitenlijnen, 4, "..|...", "|..|..", Dik('L', 5)},
    {"14: thick outside 0 and 4: lines 2, 3", &VierMetBuitenlijnen, 4, "..|...", "|...|.", Dik('L', 3)},
    {"15: settled, bullet outside 2: outside 3 thick", &DrieMetVasteBuitenlijn, 3, "|.....", "|.x...", Dik('O', 3)},
    {"15: settled, outside 3 decided: outside 4 bullet", &DrieMetVasteBuitenlijn, 3, "|.....", "|.x|..", Punt('O', 4)},
    {"15: settled, bullet outside 3: outside 2 thick", &DrieMetVasteBuitenlijn, 3, ".|....", "|..x..", Dik('O', 2)},
    {"15: settled, bullet outside 4: outside 2 bullet", &DrieMetVasteBuitenlijn, 3, "|.....", "|...x.", Punt('O', 2)},
    {"15: thick outside line not settled", &DrieMetVasteBuitenlijn, 3, "......", "|.x...", Niets},
    {"16: bullet facing thick, line 2 thick", &DrieMetPuntTegenoverDik, 3, "..|...", "x..|..", Punt('L', 0)},
    {"16: bullet facing thick, line 5 thick", &DrieMetPuntTegenoverDik, 3, "x....|", "x..|..", Punt('L', 1)},
    {"16: no thick line beside", &DrieMetPuntTegenoverDik, 3, "......", "x..|..", Niets},
    {"17: bullet outside 0, two thick far lines", &DrieMetPuntEnTweeDik, 3, "..||..", "x.....", Punt('L', 0)},
    {"17: three thick far lines", &DrieMetPuntEnTweeDik, 3, "..|||.", "x.....", Niets},
};

class BuitenlijnPatroon : public testing::TestWithParam<Geval> {};

TEST_P(BuitenlijnPatroon, ProposesTheFirstThinLineItNames) {
  const Geval& g = GetParam();
  HintBord bord;
  bord.Getal(kSchijf, g.getal).Rond(kSchijf, g.lijnen, g.buiten);
  // Only the first proposal is compared, so a row also fixes the order in which a stage goes
  // through its lines. Rows with a line already decided show which one comes next.
  const HintDoel doel = g.regel->OpBord(bord.Regels());
  EXPECT_EQ(doel.Soort, g.verwacht.soort);
  EXPECT_EQ(doel.STNR, VerwachteLijn(kSchijf, g.verwacht));
}

// Test names may hold only letters, digits and underscores, so the index is used instead of the
// descriptive text of the row.
INSTANTIATE_TEST_SUITE_P(Stappen9Tot17, BuitenlijnPatroon, testing::ValuesIn(kGevallen),
                         [](const testing::TestParamInfo<Geval>& p) { return "geval" + std::to_string(p.index); });

TEST(BuitenlijnPatronen, LowerNumberedDiscWinsWithinAStage) {
  HintBord bord;
  // Disc 120 is filled first, so the order of setting cannot explain why disc 30 wins.
  bord.Getal(120, 1).Rond(120, "......", "|.....");
  bord.Getal(30, 1).Rond(30, "......", "..|...");
  const HintDoel doel = VijfOfEenMetBuitenlijn.OpBord(bord.Regels());
  EXPECT_EQ(doel.STNR, HintBord::Lijn(30, 4));
}

}  // namespace
