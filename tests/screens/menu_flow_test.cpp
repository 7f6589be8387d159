#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schermen_fixture.h"

namespace {

TEST(SceneLoad, ShowsBallAndButtonPanelWithEveryOtherPanelClosed) {
  SchermenOpBal spel;
  spel.Start();
  EXPECT_TRUE(spel.Getoond(spel.Panelen().KnoppenCanvas()));
  EXPECT_TRUE(spel.platform.scene.Shown(spel.Beeld().Centrum()));
  EXPECT_FALSE(spel.Getoond(spel.Panelen().MenuCanvas()));
  EXPECT_FALSE(spel.Getoond(spel.Panelen().StartUitlegCanvas()));
  EXPECT_FALSE(spel.Getoond(spel.Panelen().TavrinSpellenCanvas()));
  EXPECT_FALSE(spel.platform.scene.Shown(spel.Beeld().BlokkadeVoorgrond()));
}

struct Stap {
  const char* knop;  // the widget pressed, by its scene name
  Scherm daarna;
};

// A walk through the panels by their buttons, checking the whole screen after each press.
TEST(MenuFlow, ButtonsMoveBetweenGameMenuAndMoreGames) {
  SchermenOpBal spel;
  spel.BouwLatereStart();
  spel.ZetStand(5, 300, 40);
  ASSERT_EQ(spel.Nu(), kSpel);

  const std::vector<Stap> stappen = {
      {"MenuKnop", kMenu},
      {"TavrinKnopText", kMeerSpellen},
      {"TavrinTerugText", kMenu},  // back to the menu: the button panel stays hidden
      {"TerugText", kSpel},
      {"MenuKnop", kMenu},
      {"KleurZwart", kSpel},  // a colour button closes the menu too
      {"MenuKnop", kMenu},
      {"TavrinKnopText", kMeerSpellen},
      {"TavrinSpel4", kMeerSpellen},  // an outside link leaves the panel as it was
      {"TavrinTerugText", kMenu},
      {"WinkelKnop", kMenu},
      {"PrivacyKnop", kMenu},
      {"TerugText", kSpel},
  };
  for (const Stap& stap : stappen) {
    ASSERT_TRUE(spel.DrukOp(stap.knop)) << stap.knop << " was not pressable";
    EXPECT_EQ(spel.Nu(), stap.daarna) << "after " << stap.knop;
  }
  EXPECT_TRUE(spel.platform.scene.Shown(spel.Beeld().Centrum()));
}

TEST(MenuFlow, BackFromMoreGamesKeepsTheMenuAsItWas) {
  SchermenOpBal spel;
  spel.BouwLatereStart();
  spel.ZetStand(5, 300, 40);
  ASSERT_TRUE(spel.Druk(spel.Panelen().MenuKnop()));
  ASSERT_TRUE(spel.Druk(spel.Panelen().TavrinKnopText()));
  spel.device.SetLanguageTag("fr");
  spel.ZetStand(5, 300, 10);
  ASSERT_TRUE(spel.Druk(spel.Panelen().TavrinTerugText()));
  EXPECT_EQ(spel.Opschrift(spel.Panelen().TerugText()), "BACK\nTO GAME");
  EXPECT_EQ(spel.platform.widgets.SliderValue(spel.Panelen().SpelSchaal()), 260);
}

TEST(MenuFlow, ExplanationKeepsTheButtonPanelAsItFindsIt) {
  struct Geval {
    bool uit_menu;
    Scherm uitleg;
  };
  for (const Geval g : {Geval{false, Scherm{true, false, true, false, 6}}, Geval{true, kUitleg}}) {
    SchermenOpBal spel;
    spel.BouwEersteStartMetKnoppen();
    if (g.uit_menu) {
      ASSERT_TRUE(spel.Druk(spel.Panelen().MenuKnop()));
    }
    spel.Wacht(3);
    EXPECT_EQ(spel.Nu(), g.uitleg) << "from the menu " << g.uit_menu;
    ASSERT_TRUE(spel.Druk(spel.Panelen().TerugNaarSpelText()));
    EXPECT_EQ(spel.Nu(), kSpel);
  }
}

struct BlokkadeGeval {
  int fouten;
  bool geblokkeerd;
};

TEST(MenuFlow, ReturningToTheGameBlocksExactlyASolvedBoard) {
  for (const BlokkadeGeval g : {BlokkadeGeval{0, true}, BlokkadeGeval{1, false}, BlokkadeGeval{250, false}}) {
    SchermenOpBal spel;
    spel.BouwLatereStart();
    spel.ZetStand(8, 250, g.fouten);
    spel.platform.scene.SetShown(spel.Beeld().BlokkadeVoorgrond(), !g.geblokkeerd);
    ASSERT_TRUE(spel.Druk(spel.Panelen().MenuKnop()));
    ASSERT_TRUE(spel.Druk(spel.Panelen().TerugText()));
    EXPECT_EQ(spel.platform.scene.Shown(spel.Beeld().BlokkadeVoorgrond()), g.geblokkeerd) << g.fouten << " errors";
  }
}

TEST(Opening, FirstStartOpensTheExplanationAfterTwoAndAHalfSeconds) {
  SchermenOpBal spel;
  spel.StartEnBouw();
  EXPECT_EQ(spel.Nu(), kOpening);
  // The language is the one the device has when the explanation opens, not at the start.
  spel.device.SetLanguageTag("fr-FR");

  spel.Wacht(2.4);
  EXPECT_EQ(spel.Nu(), kOpening);
  spel.Wacht(0.2);
  EXPECT_EQ(spel.Nu(), kUitleg);
  EXPECT_EQ(spel.Opschrift(spel.Panelen().UitlegText()), "Bienvenue  à Quorbel Puzzles");
  EXPECT_EQ(spel.Opschrift(spel.Panelen().DetailUitlegText()).substr(0, 15), "Tapez une fois ");
  EXPECT_EQ(spel.Opschrift(spel.Panelen().TerugNaarSpelText()), "RETOUR AU JEU");

  ASSERT_FALSE(spel.Druk(spel.Panelen().MenuKnop()));
  ASSERT_TRUE(spel.Druk(spel.Panelen().TerugNaarSpelText()));
  EXPECT_EQ(spel.Nu(), kSpel);
  spel.Wacht(5);
  EXPECT_EQ(spel.Nu(), kSpel);
}

TEST(Opening, LaterStartsOpenNoExplanation) {
  for (const char* knop : {"", "HerstartSpelKnop", "VolgendSpelText", "VorigSpelText"}) {
    SchermenOpBal spel;
    spel.BouwLatereStart();
    if (*knop != '\0') {
      ASSERT_TRUE(spel.Druk(spel.Panelen().MenuKnop()));
      ASSERT_TRUE(spel.DrukOp(knop));
      spel.HerlaadEnBouw();
    }
    spel.Wacht(5);
    EXPECT_EQ(spel.Nu(), kSpel) << (*knop != '\0' ? knop : "plain later start");
  }
}

}  // namespace

struct WegTerugGeval {
  std::vector<const char*> knoppen;  // pressed in turn, by their scene names
  const char* adres;                 // then given as the page's address, or null
  const char* weg_terug;             // what Escape presses then, or "" for nothing
};

// What Escape presses on each panel: its way back, the address's question over them all, and
// nothing over the game.
TEST(MenuFlow, EscapePressesTheOpenPanelsWayBack) {
  const WegTerugGeval gevallen[] = {
      {{}, nullptr, ""},
      {{"MenuKnop"}, nullptr, "TerugText"},
      {{"MenuKnop", "TavrinKnopText"}, nullptr, "TavrinTerugText"},
      {{"MenuKnop", "TavrinKnopText", "TavrinTerugText", "TerugText"}, nullptr, ""},
      {{"MenuKnop", "LijstKnop"}, nullptr, "SpelLijstTerug"},
      {{"MenuKnop", "LijstKnop", "SpelLijstUitleg"}, nullptr, "TerugNaarSpelText"},
      {{"MenuKnop", "LijstKnop", "SpelLijstUitleg", "TerugNaarSpelText"}, nullptr, "SpelLijstTerug"},
      {{}, "#30", "AdresBlijfKnop"},
      {{"MenuKnop", "LijstKnop"}, "#30", "AdresBlijfKnop"},
  };
  for (const WegTerugGeval& g : gevallen) {
    SchermenOpBal spel;
    // A line drawn, so that an address asks before it opens.
    spel.store.Write("StandStatus5", 1);
    spel.BouwLatereStart();
    std::string pad;
    for (const char* knop : g.knoppen) {
      pad += std::string(knop) + " ";
      ASSERT_TRUE(spel.DrukOp(knop)) << pad;
    }
    if (g.adres != nullptr) {
      spel.device.GiveAddress(g.adres);
      spel.Frames(1);
      pad += g.adres;
    }
    const scene::WidgetHandle weg = spel.spel.WegTerug();
    EXPECT_EQ(weg == scene::kNoWidget ? "" : spel.platform.widgets.Name(weg), g.weg_terug) << pad;
  }
}
