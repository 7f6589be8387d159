// The puzzle list: opened from the menu, the current puzzle marked, the solved ones ticked,
// and a number that goes there through the wipe and reload of next and previous.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schermen_fixture.h"
#include "screens/teksten.h"

namespace {

struct LijstSpel : SchermenOpBal {
  // Every answer line but the first `over` drawn by taps.
  void TekenAntwoord(int over = 0) {
    for (int n = 1; n <= AantalStrepen; ++n) {
      if (Bord().AntwoordWaarden[n] == 1 && over-- <= 0) Tik(n);
    }
  }
  // Every other line ruled out, so a hint's first find is the missing answer line.
  void SluitAndereUit() {
    for (int n = 1; n <= AantalStrepen; ++n) {
      if (Bord().AntwoordWaarden[n] != 1) {
        Tik(n);
        Tik(n);
      }
    }
  }
  void OpenLijst() {
    ASSERT_TRUE(Druk(Panelen().MenuKnop()));
    ASSERT_TRUE(Druk(Panelen().LijstKnop()));
  }
  std::vector<int> Aangevinkt() const {
    std::vector<int> nummers;
    for (int n = 1; n <= AantalPuzzels; ++n) {
      if (Getoond(Panelen().SpelLijstVinkjes()[n])) nummers.push_back(n);
    }
    return nummers;
  }
};

TEST(SpelLijst, OpensFromTheMenuAndGoesBackToIt) {
  LijstSpel spel;
  spel.store.Write("NummerSpel", 9);
  spel.BouwLatereStart();
  spel.OpenLijst();
  EXPECT_TRUE(spel.Getoond(spel.Panelen().SpelLijstCanvas()));
  EXPECT_EQ(spel.Nu(), (Scherm{false, false, false, false, 6}));
  EXPECT_EQ(spel.Opschrift(spel.Panelen().SpelLijstTitel()), "Choose a puzzle");
  EXPECT_EQ(spel.Opschrift(spel.Panelen().LijstKnop()), "ALL\nPUZZLES");
  for (int n = 1; n <= AantalPuzzels; ++n) {
    EXPECT_EQ(spel.Opschrift(spel.Panelen().SpelLijstNummers()[n]), std::to_string(n));
    const scene::Rgba kleur = spel.platform.widgets.Colour(spel.Panelen().SpelLijstNummers()[n]);
    EXPECT_EQ(kleur == scene::Rgba{}, n != 9) << n;
  }
  EXPECT_TRUE(spel.Aangevinkt().empty());
  ASSERT_TRUE(spel.Druk(spel.Panelen().SpelLijstTerug()));
  EXPECT_EQ(spel.Nu(), kMenu);
  EXPECT_FALSE(spel.Getoond(spel.Panelen().SpelLijstCanvas()));
}

TEST(SpelLijst, GoingToThirtySevenLoadsItClean) {
  LijstSpel spel;
  spel.store.Write("NummerSpel", 4);
  spel.BouwLatereStart();
  for (const int lijn : {3, 40, 41, 500}) spel.Tik(lijn);
  spel.OpenLijst();
  ASSERT_TRUE(spel.Druk(spel.Panelen().SpelLijstNummers()[37]));
  EXPECT_EQ(spel.store.Keys(), (std::vector<std::string>{"NummerSpel", "SchermKleur"}));
  spel.HerlaadEnBouw();

  AntwoordRij antwoord{};
  SchijfRij schijven{};
  ASSERT_TRUE(SelecteerPuzzel(37, antwoord, schijven));
  EXPECT_EQ(spel.Bord().SpelNummer, 37);
  EXPECT_EQ(spel.Bord().AntwoordWaarden, antwoord);
  EXPECT_EQ(spel.Bord().FoutTeller, spel.Bord().BasisFoutTeller);
  for (int n = 1; n <= AantalStrepen; ++n) {
    EXPECT_EQ(spel.Bord().SpeelWaarden[n], LijnStand::Dun) << n;
    EXPECT_TRUE(spel.Zichtbaar(spel.Stuk(n, 0))) << n;
    EXPECT_FALSE(spel.Zichtbaar(spel.Stuk(n, 1))) << n;
  }
  EXPECT_EQ(spel.Nu(), kSpel);
  EXPECT_FALSE(spel.platform.widgets.Usable(spel.Panelen().OngedaanKnop()));
}

TEST(SpelLijst, TheCurrentPuzzlesNumberGoesBackToItsBoardAsItIs) {
  LijstSpel spel;
  spel.store.Write("NummerSpel", 4);
  spel.BouwLatereStart();
  spel.Tik(40);
  spel.OpenLijst();
  ASSERT_TRUE(spel.Druk(spel.Panelen().SpelLijstNummers()[4]));
  EXPECT_FALSE(spel.platform.ReloadRequested());
  EXPECT_EQ(spel.Nu(), kSpel);
  EXPECT_FALSE(spel.Getoond(spel.Panelen().SpelLijstCanvas()));
  EXPECT_EQ(spel.store.Read(OpslagSpellen::StandSleutel(40)), LijnStand::Dik);
  EXPECT_TRUE(spel.Druk(spel.Panelen().OngedaanKnop()));
}

TEST(SpelLijst, TapsAndAHintMarkTheirPuzzlesAndTheMarksOutliveEveryChange) {
  LijstSpel spel;
  spel.BouwLatereStart();
  spel.TekenAntwoord();
  ASSERT_EQ(spel.Bord().FoutTeller, 0);
  EXPECT_TRUE(spel.Voortgang().IsOpgelost(1));
  EXPECT_EQ(spel.store.Read("OpgelostLaag"), 1);

  spel.Druk(spel.Panelen().MenuKnop());
  spel.Druk(spel.Panelen().VorigSpelText());  // to 52
  spel.HerlaadEnBouw();
  ASSERT_EQ(spel.Bord().SpelNummer, 52);
  spel.SluitAndereUit();
  spel.TekenAntwoord(1);
  ASSERT_EQ(spel.Bord().FoutTeller, 1);
  ASSERT_TRUE(spel.Druk(spel.Panelen().HintKnop()));
  spel.Wacht(8);
  ASSERT_EQ(spel.Bord().FoutTeller, 0);
  EXPECT_EQ(spel.store.Read("OpgelostHoog"), 1 << 25);

  spel.Druk(spel.Panelen().MenuKnop());
  spel.Druk(spel.Panelen().VolgendSpelText());  // to 1
  spel.HerlaadEnBouw();
  spel.Druk(spel.Panelen().MenuKnop());
  spel.Druk(spel.Panelen().VolgendSpelText());  // to 2
  spel.HerlaadEnBouw();
  spel.Druk(spel.Panelen().MenuKnop());
  spel.Druk(spel.Panelen().HerstartSpelKnop());
  spel.HerlaadEnBouw();
  ASSERT_EQ(spel.Bord().SpelNummer, 2);
  spel.OpenLijst();
  EXPECT_EQ(spel.Aangevinkt(), (std::vector<int>{1, 52}));

  // A reload of the page: a new game on the same store.
  LijstSpel herladen;
  herladen.store = spel.store;
  herladen.StartEnBouw();
  herladen.OpenLijst();
  EXPECT_EQ(herladen.Aangevinkt(), (std::vector<int>{1, 52}));
}

}  // namespace

namespace {

// HOW TO PLAY in the list opens the explanation the first start shows, whose back button then
// returns to the list; opened by the first start it still returns to the game.
TEST(SpelLijst, HowToPlayShowsTheExplanationAndComesBackToTheList) {
  for (const char* taal : {"en", "nl"}) {
    LijstSpel spel;
    spel.device.SetLanguageTag(taal);
    spel.BouwEersteStartMetKnoppen();
    spel.OpenLijst();
    const std::string naam = spel.Opschrift(spel.Panelen().SpelLijstUitleg());
    EXPECT_EQ(naam, Tekst(TekstSleutel::SpelLijstUitleg, TaalVanCode(taal)));
    ASSERT_TRUE(spel.Druk(spel.Panelen().SpelLijstUitleg()));
    EXPECT_EQ(spel.Nu(), kUitleg);
    EXPECT_FALSE(spel.Getoond(spel.Panelen().SpelLijstCanvas()));
    EXPECT_EQ(spel.Opschrift(spel.Panelen().UitlegText()), Tekst(TekstSleutel::Welkom, TaalVanCode(taal)));
    EXPECT_EQ(spel.Opschrift(spel.Panelen().DetailUitlegText()),
              Tekst(TekstSleutel::Regels, TaalVanCode(taal)));
    EXPECT_EQ(spel.Opschrift(spel.Panelen().TerugNaarSpelText()),
              Tekst(TekstSleutel::TerugNaarLijst, TaalVanCode(taal)));
    ASSERT_TRUE(spel.Druk(spel.Panelen().TerugNaarSpelText()));
    EXPECT_TRUE(spel.Getoond(spel.Panelen().SpelLijstCanvas()));
    EXPECT_EQ(spel.Nu(), (Scherm{false, false, false, false, 6}));
    // Back through the list and the menu to the game, whose explanation is the first start's again.
    ASSERT_TRUE(spel.Druk(spel.Panelen().SpelLijstTerug()));
    ASSERT_TRUE(spel.Druk(spel.Panelen().TerugText()));
    EXPECT_EQ(spel.Nu(), kSpel);
    spel.Wacht(3);
    EXPECT_EQ(spel.Opschrift(spel.Panelen().TerugNaarSpelText()),
              Tekst(TekstSleutel::TerugNaarSpel, TaalVanCode(taal)));
    ASSERT_TRUE(spel.Druk(spel.Panelen().TerugNaarSpelText()));
    EXPECT_EQ(spel.Nu(), kSpel);
    EXPECT_FALSE(spel.Getoond(spel.Panelen().SpelLijstCanvas()));
  }
}

}  // namespace

namespace {

// TODAY'S PUZZLE: the device's date in its language, the runs of days, a tap that plays the
// day's puzzle through the wipe of a change of puzzle, and its tick once solved.
TEST(SpelLijst, TodaysPuzzleShowsTheDateAndTheRunsAndPlaysTheDay) {
  LijstSpel spel;
  spel.store.Write("NummerSpel", 9);
  spel.store.Write("StandStatus3", 1);
  spel.device.SetToday({2027, 1, 2});
  spel.BouwLatereStart();
  // Solved the two days before, across the year's end.
  spel.Voortgang().GaNaarSpel(20261231);
  spel.HerlaadEnBouw();
  spel.TekenAntwoord();
  spel.Voortgang().GaNaarSpel(20270101);
  spel.HerlaadEnBouw();
  spel.TekenAntwoord();
  spel.Voortgang().GaNaarSpel(9);
  spel.HerlaadEnBouw();
  spel.Tik(3);
  spel.OpenLijst();
  const Panelen& p = spel.Panelen();
  ASSERT_TRUE(spel.Getoond(p.SpelLijstVandaag()));
  EXPECT_EQ(spel.Opschrift(p.SpelLijstVandaag()), "TODAY'S PUZZLE\n2 January 2027\nrun 2 \u00b7 best 2");
  EXPECT_FALSE(spel.Getoond(p.SpelLijstVandaagVinkje()));
  EXPECT_TRUE(spel.platform.widgets.Colour(p.SpelLijstVandaag()) == scene::Rgba{});

  ASSERT_TRUE(spel.Druk(p.SpelLijstVandaag()));
  spel.HerlaadEnBouw();
  ASSERT_EQ(spel.Bord().SpelNummer, 20270102);
  EXPECT_EQ(spel.store.Read(OpslagSpellen::StandSleutel(3)), 0) << "the change of puzzle wiped the lines";
  spel.TekenAntwoord();
  ASSERT_EQ(spel.Bord().FoutTeller, 0);
  spel.OpenLijst();
  EXPECT_EQ(spel.Opschrift(spel.Panelen().SpelLijstVandaag()), "TODAY'S PUZZLE\n2 January 2027\nrun 3 \u00b7 best 3");
  EXPECT_TRUE(spel.Getoond(spel.Panelen().SpelLijstVandaagVinkje()));
  EXPECT_FALSE(spel.platform.widgets.Colour(spel.Panelen().SpelLijstVandaag()) == scene::Rgba{}) << "on screen";
}

TEST(SpelLijst, TodaysPuzzleSpeaksTheDevicesLanguageAndHidesOutsideOurDates) {
  LijstSpel spel;
  spel.device.SetLanguageTag("de-AT");
  spel.device.SetToday({2026, 3, 7});
  spel.store.Write("NummerSpel", 9);
  spel.BouwLatereStart();
  spel.OpenLijst();
  EXPECT_EQ(spel.Opschrift(spel.Panelen().SpelLijstVandaag()),
            "RÄTSEL DES TAGES\n7. März 2026\nSerie 0 \u00b7 Rekord 0");
  ASSERT_TRUE(spel.Druk(spel.Panelen().SpelLijstTerug()));
  // A clock that lost its date: no day's puzzle to offer.
  spel.device.SetToday({1970, 1, 1});
  ASSERT_TRUE(spel.Druk(spel.Panelen().LijstKnop()));
  EXPECT_FALSE(spel.Getoond(spel.Panelen().SpelLijstVandaag()));
}

}  // namespace
