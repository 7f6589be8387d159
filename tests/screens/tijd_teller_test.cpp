// The time spent on a puzzle counts only while its board takes taps before the player's eyes,
// rests included; it survives a reload and a second tab; a solve says its time and hints with
// a banner that leaves by itself, on any tap, or for the next puzzle.
#include "screens/tijd_teller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/spel_op_bal.h"
#include "puzzles/opslag_sleutels.h"

namespace {

struct TijdSpel : SpelOpBal {
  TijdSpel() { Bouw(); }
  // A second tab, or the page reloaded: a game on `ander`'s store.
  explicit TijdSpel(TijdSpel& ander) : SpelOpBal(static_cast<SpelOpBal&>(ander)) { Bouw(); }
  void Bouw() {
    // A later start: no explanation opens by itself.
    store.Write("SchermKleur", 3);
    StartEnBouw();
  }
  // The time counted on the puzzle on screen, in seconds.
  double Tijd() const { return spel.voortgang.Statistiek().Poging(Bord().SpelNummer).Tienden / 10.0; }
  int Hints() const { return spel.voortgang.Statistiek().Poging(Bord().SpelNummer).Hints; }
  scene::WidgetHandle Widget(const char* naam) const { return platform.widgets.Find(naam); }
  bool BannerGetoond() const { return platform.widgets.Visible(Widget("UitslagCanvas")); }
  // Every answer line drawn by taps: the last one solves.
  void TekenAntwoord() {
    for (int n = 1; n <= AantalStrepen; ++n) {
      if (Bord().AntwoordWaarden[n] == 1) Tik(n);
    }
  }
};

TEST(TijdTeller, APlayersRestCountsAsMuchAsItLasts) {
  TijdSpel spel;
  spel.Tik(400);
  spel.Rust(42);
  spel.Wacht(3);
  EXPECT_NEAR(spel.Tijd(), 45, 0.2);
}

// Each way the board stops taking taps before the player's eyes stops the count, and what it
// had counted is in the store by then.
TEST(TijdTeller, TheCountPausesWhileThePageIsHiddenAPanelIsOverTheBoardOrAHintRuns) {
  struct Geval {
    const char* wat;
    void (*pauzeer)(TijdSpel&);
    void (*hervat)(TijdSpel&);
  };
  const Geval gevallen[] = {
      {"the page hidden", [](TijdSpel& s) { s.platform.SetPageVisible(false); },
       [](TijdSpel& s) { s.platform.SetPageVisible(true); }},
      {"the menu open", [](TijdSpel& s) { s.Druk(s.Panelen().MenuKnop()); }, [](TijdSpel& s) { s.Druk(s.Panelen().TerugText()); }},
      {"the list open", [](TijdSpel& s) {
         s.Druk(s.Panelen().MenuKnop());
         s.Druk(s.Panelen().LijstKnop());
       },
       [](TijdSpel& s) { s.Druk(s.Panelen().SpelLijstNummers()[1]); }},
      {"a hint running", [](TijdSpel& s) { s.Druk(s.Panelen().HintKnop()); }, [](TijdSpel&) {}},
  };
  for (const Geval& g : gevallen) {
    TijdSpel spel;
    spel.Wacht(2);
    g.pauzeer(spel);
    spel.Frames(1);
    const double voor = spel.Tijd();
    EXPECT_NEAR(voor, 2, 0.15) << g.wat;
    EXPECT_EQ(spel.store.Read(sleutel::TijdTienden), static_cast<int>(voor * 10)) << g.wat;
    // Shorter than a hint's turn and blinking.
    spel.Rust(30);
    spel.Wacht(0.5);
    EXPECT_EQ(spel.Tijd(), voor) << g.wat;
    g.hervat(spel);
    spel.Wacht(8);
    const double terug = spel.Tijd();
    spel.Wacht(2);
    EXPECT_NEAR(spel.Tijd() - terug, 2, 0.15) << g.wat << ": counting again";
  }
}

TEST(TijdTeller, AHintPlayedCountsOnce) {
  TijdSpel spel;
  spel.Druk(spel.Panelen().HintKnop());
  spel.Wacht(8);
  EXPECT_EQ(spel.Hints(), 1);
  spel.Druk(spel.Panelen().HintKnop());
  spel.Wacht(8);
  EXPECT_EQ(spel.Hints(), 2);
  EXPECT_EQ(spel.store.Read(sleutel::TijdHints), 2);
}

TEST(TijdTeller, TheTimeAndHintsSurviveAReloadOfThePageAndASecondTab) {
  TijdSpel eerste;
  eerste.Druk(eerste.Panelen().HintKnop());
  eerste.Wacht(20);
  // The page hidden before it goes, as a browser does; the reload is a new game on its store.
  eerste.platform.SetPageVisible(false);
  const double tijd = eerste.Tijd();
  EXPECT_GT(tijd, 15);
  EXPECT_LT(tijd, 19.5) << "the hint's own time does not count";

  TijdSpel herladen(eerste);
  EXPECT_EQ(herladen.Tijd(), tijd);
  EXPECT_EQ(herladen.Hints(), 1);
  // A second tab on the same puzzle: the time both play adds up.
  TijdSpel tweede(herladen);
  herladen.Wacht(3);
  tweede.Wacht(4);
  herladen.platform.SetPageVisible(false);
  tweede.platform.SetPageVisible(false);
  EXPECT_NEAR(herladen.Tijd(), tijd + 7, 0.3);
}

TEST(TijdTeller, ASolveSaysItsTimeAndHintsAndLeavesAfterItsSeconds) {
  TijdSpel spel;
  spel.Druk(spel.Panelen().HintKnop());
  spel.Wacht(8);
  std::vector<int> open;
  for (int n = 1; n <= AantalStrepen; ++n) {
    if (spel.Bord().AntwoordWaarden[n] == 1 && spel.Bord().SpeelWaarden[n] != LijnStand::Dik) open.push_back(n);
  }
  const int laatste = open.back();
  open.pop_back();
  for (const int n : open) spel.Tik(n);
  spel.Rust(180);
  spel.Frames(1);
  EXPECT_FALSE(spel.BannerGetoond()) << "the board is not solved yet";
  spel.Tik(laatste);
  spel.Frames(1);
  ASSERT_EQ(spel.Bord().FoutTeller, 0);
  ASSERT_TRUE(spel.BannerGetoond());
  const std::string zin = spel.platform.widgets.Text(spel.Widget("UitslagText"));
  EXPECT_EQ(zin.rfind("Solved in 3:0", 0), 0U) << zin;
  EXPECT_EQ(zin.substr(zin.size() - 8), ", 1 hint") << zin;
  EXPECT_EQ(spel.Tijd(), 0) << "the next attempt starts from nothing";
  EXPECT_EQ(spel.spel.voortgang.Statistiek().Lees().Aantal, 1);

  // The solved board, open to taps until the menu closes it, counts no further.
  spel.Wacht(TijdTeller::kUitslagSeconden - 0.5);
  EXPECT_TRUE(spel.BannerGetoond());
  spel.Wacht(1);
  EXPECT_FALSE(spel.BannerGetoond());
  spel.Tik(laatste);
  spel.Wacht(3);
  EXPECT_EQ(spel.Tijd(), 0);
  EXPECT_EQ(spel.spel.voortgang.Statistiek().Lees().Aantal, 1) << "one solve a scene";
}

TEST(TijdTeller, AnyTapTakesTheBannerAwayAndItsButtonGoesOn) {
  for (const bool volgend : {false, true}) {
    TijdSpel spel;
    spel.TekenAntwoord();
    spel.Frames(1);
    ASSERT_TRUE(spel.BannerGetoond());
    if (volgend) {
      EXPECT_TRUE(spel.Druk(spel.Widget("UitslagVolgend")));
      spel.HerlaadEnBouw();
      EXPECT_EQ(spel.Bord().SpelNummer, 2);
    } else {
      // A press anywhere on the ball, on a line or not.
      spel.platform.PressBegin(0, scene::kNone, {5, 5});
      spel.platform.PressEnd(0, {5, 5});
      spel.Frames(1);
    }
    EXPECT_FALSE(spel.BannerGetoond()) << volgend;
  }
}

TEST(TijdTeller, ABoardThatLoadsSolvedIsNoSolveOfThisScene) {
  TijdSpel spel;
  spel.TekenAntwoord();
  spel.Frames(1);
  TijdSpel herladen(spel);
  herladen.Wacht(1);
  EXPECT_FALSE(herladen.BannerGetoond());
  EXPECT_EQ(herladen.spel.voortgang.Statistiek().Lees().Aantal, 1);
}

}  // namespace
