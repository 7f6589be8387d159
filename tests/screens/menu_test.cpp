/*
 * Opens the menu on boards with a chosen puzzle number, number of answer lines and number of
 * errors, and checks its heading, progress bar and labels in several device languages. Texts and
 * bar are filled in when the menu opens, so each test sets the language and the board first and
 * presses the menu button after that. A change made while the menu is open shows once it has been
 * closed and opened again.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "schermen_fixture.h"

namespace {

struct MenuGeval {
  const char* naam;
  const char* taal;
  // basis is the bar's maximum, and fouten is what is taken off it to get balk.
  int spel, basis, fouten;
  const char* kop;
  const char* felicitatie;
  bool opgelost;  // congratulation shown instead of the title and the caption
  float balk;
};
// GoogleTest finds this overload through the type of its argument and prints the case by name in a
// failure, instead of as raw bytes.
void PrintTo(const MenuGeval& g, std::ostream* os) { *os << g.naam; }

// Deriving from the helper as well lets the test body call Druk, Nu and Opschrift without an
// object in front.
class Menu : public SchermenOpBal, public ::testing::TestWithParam<MenuGeval> {};

TEST_P(Menu, ShowsNumberProgressAndTheRightHeading) {
  const MenuGeval& g = GetParam();
  device.SetLanguageTag(g.taal);
  BouwLatereStart();
  ZetStand(g.spel, g.basis, g.fouten);
  ASSERT_TRUE(Druk(Panelen().MenuKnop()));

  EXPECT_EQ(Nu(), kMenu);
  EXPECT_EQ(Opschrift(Panelen().KopText()), g.kop);
  // The congratulation is filled in for an unsolved board too; what depends on opgelost is whether
  // it is shown.
  EXPECT_EQ(Opschrift(Panelen().FelicitatieText()), g.felicitatie);
  EXPECT_EQ(Getoond(Panelen().KopText()), !g.opgelost);
  EXPECT_EQ(Getoond(Panelen().BalkText()), !g.opgelost);
  EXPECT_EQ(Getoond(Panelen().FelicitatieText()), g.opgelost);
  EXPECT_TRUE(Getoond(Panelen().SpelSchaal()));
  EXPECT_EQ(platform.widgets.SliderMaximum(Panelen().SpelSchaal()), static_cast<float>(g.basis));
  // The bar stands at basis less fouten, with 0 as its floor: 428 - 400 gives 28, and 120 - 151
  // would be -31 but gives 0.
  EXPECT_EQ(platform.widgets.SliderValue(Panelen().SpelSchaal()), g.balk);
  // The slider clamps by itself; the game's own value must not go below 0 either.
  EXPECT_EQ(Panelen().GoedGehalte(), g.balk);
}

INSTANTIATE_TEST_SUITE_P(
    Standen, Menu,
    ::testing::Values(
        MenuGeval{"Puzzle7At400Errors", "en", 7, 428, 400, "This is Quorbel Puzzles 7",
                  "Congratulations!\n\nYou solved\nQuorbel Puzzles 7", false, 28},
        MenuGeval{"MoreErrorsThanAnswerLines", "en-GB", 3, 120, 151, "This is Quorbel Puzzles 3",
                  "Congratulations!\n\nYou solved\nQuorbel Puzzles 3", false, 0},
        MenuGeval{"SolvedPuzzle12InDutch", "nl-NL", 12, 310, 0, "Dit is Quorbel Puzzles 12",
                  "Congratulations!\n\nYou solved\nQuorbel Puzzles 12", true, 310},
        MenuGeval{"FreshPuzzle52InGerman", "de-AT", 52, 260, 260, "Dieser ist Quorbel Weekly 52",
                  "Gut gemacht!\n\nDu hast\nQuorbel Puzzles 52", false, 0}),
    [](const ::testing::TestParamInfo<MenuGeval>& geval) { return std::string(geval.param.naam); });

// Every label gets its own text: Dutch has no two alike, so a swapped label shows.
TEST(MenuLabels, EachLabelCarriesItsOwnText) {
  SchermenOpBal spel;
  spel.device.SetLanguageTag("nl");
  spel.BouwLatereStart();
  spel.ZetStand(4, 200, 50);
  ASSERT_TRUE(spel.Druk(spel.Panelen().MenuKnop()));

  EXPECT_EQ(spel.Opschrift(spel.Panelen().BalkText()), "Je prestatie balk:");
  EXPECT_EQ(spel.Opschrift(spel.Panelen().TerugText()), "TERUG\nNAAR SPEL");
  EXPECT_EQ(spel.Opschrift(spel.Panelen().TerugNaarSpelText()), "TERUG\nNAAR SPEL");
  EXPECT_EQ(spel.Opschrift(spel.Panelen().HerstartSpelKnop()), "HERSTART\nSPEL");
  EXPECT_EQ(spel.Opschrift(spel.Panelen().TavrinKnopText()), "MEER\nSPELLEN");
  EXPECT_EQ(spel.Opschrift(spel.Panelen().VolgendSpelText()), "VOLGEND\nSPEL");
  EXPECT_EQ(spel.Opschrift(spel.Panelen().VorigSpelText()), "VORIG\nSPEL");
  EXPECT_EQ(spel.Opschrift(spel.Panelen().TavrinTerugText()), "TERUG NAAR SPEL");
}

// The language is asked each time the menu opens: a change shows at the next opening only.
TEST(MenuLabels, FollowTheDeviceLanguageAtEveryOpening) {
  SchermenOpBal spel;
  spel.BouwLatereStart();
  spel.ZetStand(9, 200, 50);
  ASSERT_TRUE(spel.Druk(spel.Panelen().MenuKnop()));
  EXPECT_EQ(spel.Opschrift(spel.Panelen().HerstartSpelKnop()), "RESTART\nGAME");

  spel.device.SetLanguageTag("sv-SE");
  EXPECT_EQ(spel.Opschrift(spel.Panelen().HerstartSpelKnop()), "RESTART\nGAME");
  ASSERT_TRUE(spel.Druk(spel.Panelen().TerugText()));
  ASSERT_TRUE(spel.Druk(spel.Panelen().MenuKnop()));
  // The text expected for sv-SE has a space where the earlier one has a line break, so that one
  // character proves the label was filled in anew.
  EXPECT_EQ(spel.Opschrift(spel.Panelen().HerstartSpelKnop()), "RESTART GAME");

  spel.device.SetLanguageTag("it");
  // The menu is still open here, so the new count reaches the bar at the next opening: 200 - 20
  // gives 180.
  spel.ZetStand(9, 200, 20);
  // Opening it again refreshes texts and bar.
  ASSERT_TRUE(spel.Druk(spel.Panelen().TerugText()));
  ASSERT_TRUE(spel.Druk(spel.Panelen().MenuKnop()));
  EXPECT_EQ(spel.Opschrift(spel.Panelen().KopText()), "Questo è Quorbel Puzzles 9");
  EXPECT_EQ(spel.platform.widgets.SliderValue(spel.Panelen().SpelSchaal()), 180);
}

}  // namespace
