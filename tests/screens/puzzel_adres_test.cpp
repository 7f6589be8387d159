// The page's address and the game: an address given at the start or while playing opens its
// puzzle, asks first over a board with lines changed, and leaves the game and the store as
// they were for anything else; the address follows the puzzle on screen.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "puzzles/puzzel_adres.h"
#include "schermen_fixture.h"

namespace {

struct AdresSpel : SchermenOpBal {
  // Puzzle 7 on a later start; with `getekend`, line 5 drawn thick on it.
  void Bouw(bool getekend) {
    store.Write("NummerSpel", 7);
    if (getekend) store.Write("StandStatus5", 1);
    BouwLatereStart();
  }
  std::map<std::string, int> Opgeslagen() const {
    std::map<std::string, int> waarden;
    for (const std::string& k : store.Keys()) waarden[k] = store.Read(k);
    return waarden;
  }
  bool Gevraagd() { return Getoond(platform.widgets.Find("AdresVraagCanvas")); }
  bool Gemeld() { return Getoond(platform.widgets.Find("AdresMeldingCanvas")); }
};

struct Geval {
  const char* fragment;
  bool getekend;
  int puzzel;  // on screen afterwards (after the reload of one that opens)
  bool vraag;
  bool melding;
};

// Over puzzle 7, as the page was opened at the address and as the player changed it later.
const Geval kGevallen[] = {
    {"", false, 7, false, false},         {"", true, 7, false, false},
    {"#7", false, 7, false, false},       {"#7", true, 7, false, false},
    {"#12", false, 12, false, false},     {"#12", true, 7, true, false},
    {"#400", false, 400, false, false},   {"#400", true, 7, true, false},
    {"#", false, 7, false, true},         {"#", true, 7, false, true},
    {"#0", false, 7, false, true},        {"#-4", true, 7, false, true},
    {"#1000001", false, 7, false, true},  {"#abc", true, 7, false, true},
    {"#12abc", false, 7, false, true},    {"#12abc", true, 7, false, true},
    // The device's date is 2026-12-25: its puzzle opens, another day's is refused.
    {"#20261225", false, 20261225, false, false}, {"#20261225", true, 7, true, false},
    {"#20261224", false, 7, false, true},         {"#20261226", true, 7, false, true},
};

void Controleer(AdresSpel& spel, const Geval& g, const std::map<std::string, int>& ervoor) {
  EXPECT_EQ(spel.Bord().SpelNummer, g.puzzel);
  EXPECT_EQ(spel.Gevraagd(), g.vraag);
  EXPECT_EQ(spel.Gemeld(), g.melding);
  if (g.puzzel == 7) {
    // Left where it was: no stored value changed, the line still drawn.
    EXPECT_EQ(spel.Opgeslagen(), ervoor);
    EXPECT_EQ(spel.Bord().SpeelWaarden[5], g.getekend ? 1 : 0);
  } else {
    EXPECT_EQ(spel.store.Read("NummerSpel"), g.puzzel);
  }
  // Until the player answers, the address stays the one asked about.
  EXPECT_EQ(spel.device.Address(), g.vraag ? std::string(g.fragment) : AdresVan(g.puzzel));
}

TEST(PuzzelAdres, GivenWhilePlaying) {
  for (const Geval& g : kGevallen) {
    SCOPED_TRACE(std::string(g.fragment) + (g.getekend ? " over lines" : " over an untouched board"));
    AdresSpel spel;
    spel.Bouw(g.getekend);
    EXPECT_EQ(spel.device.Address(), "#7");
    const auto ervoor = spel.Opgeslagen();
    spel.device.GiveAddress(g.fragment);
    spel.Frames(1);
    spel.HerlaadEnBouw();
    Controleer(spel, g, ervoor);
  }
}

TEST(PuzzelAdres, OpenedAtTheAddress) {
  for (const Geval& g : kGevallen) {
    SCOPED_TRACE(std::string(g.fragment) + (g.getekend ? " over lines" : " over an untouched board"));
    AdresSpel spel;
    spel.store.Write("NummerSpel", 7);
    if (g.getekend) spel.store.Write("StandStatus5", 1);
    spel.store.Write("SchermKleur", 3);
    const auto ervoor = spel.Opgeslagen();
    spel.device.GiveAddress(g.fragment);
    spel.StartEnBouw();
    spel.HerlaadEnBouw();
    Controleer(spel, g, ervoor);
  }
}

TEST(PuzzelAdres, TheQuestionKeepsTheBoardOrGoes) {
  AdresSpel spel;
  spel.Bouw(true);
  const auto ervoor = spel.Opgeslagen();
  spel.device.GiveAddress("#30");
  spel.Frames(1);
  ASSERT_TRUE(spel.Gevraagd());
  EXPECT_EQ(spel.Opschrift(spel.platform.widgets.Find("AdresGaKnop")), "GO TO PUZZLE 30");
  EXPECT_EQ(spel.Opschrift(spel.platform.widgets.Find("AdresBlijfKnop")), "KEEP PLAYING\nTHIS ONE");
  ASSERT_TRUE(spel.DrukOp("AdresBlijfKnop"));
  spel.HerlaadEnBouw();
  EXPECT_FALSE(spel.Gevraagd());
  EXPECT_EQ(spel.Bord().SpelNummer, 7);
  EXPECT_EQ(spel.Opgeslagen(), ervoor);
  EXPECT_EQ(spel.device.Address(), "#7");

  spel.device.GiveAddress("#30");
  spel.Frames(1);
  ASSERT_TRUE(spel.DrukOp("AdresGaKnop"));
  spel.HerlaadEnBouw();
  EXPECT_FALSE(spel.Gevraagd());
  EXPECT_EQ(spel.Bord().SpelNummer, 30);
  EXPECT_EQ(spel.Bord().SpeelWaarden[5], 0);
  EXPECT_EQ(spel.device.Address(), "#30");
  // A change of puzzle keeps the colour, as next does.
  EXPECT_EQ(spel.store.Read("SchermKleur"), 3);
}

TEST(PuzzelAdres, TheAddressFollowsNextPreviousAndTheList) {
  AdresSpel spel;
  spel.Bouw(false);
  const auto uitMenu = [&spel](scene::WidgetHandle (Panelen::*knop)() const) {
    ASSERT_TRUE(spel.Druk(spel.Panelen().MenuKnop()));
    ASSERT_TRUE(spel.Druk((spel.Panelen().*knop)()));
    spel.HerlaadEnBouw();
  };
  uitMenu(&Panelen::VolgendSpelText);
  EXPECT_EQ(spel.device.Address(), "#8");
  uitMenu(&Panelen::VorigSpelText);
  uitMenu(&Panelen::VorigSpelText);
  EXPECT_EQ(spel.device.Address(), "#6");
  uitMenu(&Panelen::LijstKnop);
  ASSERT_TRUE(spel.Druk(spel.Panelen().SpelLijstNummers()[44]));
  spel.HerlaadEnBouw();
  EXPECT_EQ(spel.device.Address(), "#44");
}

TEST(PuzzelAdres, TheNoteGoesAfterAFewSecondsAndComesForEachBadAddress) {
  AdresSpel spel;
  spel.Bouw(true);
  spel.device.GiveAddress("#zz");
  spel.Frames(1);
  EXPECT_TRUE(spel.Gemeld());
  spel.Wacht(2);
  spel.device.GiveAddress("#0");
  spel.Frames(1);
  // The second note has its own few seconds.
  spel.Wacht(3);
  EXPECT_TRUE(spel.Gemeld());
  spel.Wacht(1.5);
  EXPECT_FALSE(spel.Gemeld());
  EXPECT_EQ(spel.device.Address(), "#7");
}

// Another day's link is a puzzle's, but not one to play today: its note says so, in the
// device's language, and the next bad address gets the usual note again.
TEST(PuzzelAdres, AnotherDaysLinkSaysWhoseDayItIs) {
  AdresSpel spel;
  spel.device.SetLanguageTag("nl");
  spel.Bouw(false);
  const scene::WidgetHandle tekst = spel.platform.widgets.Find("AdresMeldingText");
  spel.device.GiveAddress("#20261224");
  spel.Frames(1);
  EXPECT_TRUE(spel.Gemeld());
  EXPECT_EQ(spel.Opschrift(tekst), "Die link is de puzzel van een andere dag: elke dagpuzzel speel je op zijn eigen dag.");
  EXPECT_EQ(spel.device.Address(), "#7");
  spel.device.GiveAddress("#abc");
  spel.Frames(1);
  EXPECT_EQ(spel.Opschrift(tekst), "Dat adres is geen puzzel van ons: het spel blijft waar het was.");
  // On its own day the same link opens.
  spel.device.SetToday({2026, 12, 24});
  spel.device.GiveAddress("#20261224");
  spel.Frames(1);
  spel.HerlaadEnBouw();
  EXPECT_EQ(spel.Bord().SpelNummer, 20261224);
}

TEST(PuzzelAdres, AFirstStartAtAnAddressStillExplainsTheGame) {
  AdresSpel spel;
  spel.device.GiveAddress("#5");
  spel.StartEnBouw();
  spel.HerlaadEnBouw();
  EXPECT_EQ(spel.Bord().SpelNummer, 5);
  spel.Wacht(2.6);
  EXPECT_EQ(spel.Nu(), kUitleg);
}

}  // namespace
