/*
 * Checks how the colour scheme is chosen, shown and kept. Schemes run from 1 to 5 in the order
 * red, green, blue, grey, black, and the one in force shows in the material of ball and
 * background, in one marker, and in the stored SchermKleur. That stored value also decides whether
 * a start counts as the first, which opens the explanation by itself after two and a half seconds.
 * Tests therefore write it before starting the game, and reload the game to see what the next
 * start makes of it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "lib/spel_op_bal.h"

namespace {

struct SchermKleurTest : ::testing::Test {
  scene::MaterialId BalMateriaal() { return spel.platform.scene.MaterialOf(spel.Beeld().Bal()); }
  scene::MaterialId AchtergrondMateriaal() { return spel.platform.scene.MaterialOf(spel.Beeld().Achtergrond()); }
  scene::MaterialId Materiaal(int k) {
    const BordBeeld& b = spel.Beeld();
    const scene::MaterialId m[5] = {b.Rood(), b.Groen(), b.Blauw(), b.Grijs(), b.Zwart()};
    return m[k - 1];
  }
  // Which of the five scheme markers show, red to black.
  std::vector<bool> Duimen() {
    std::vector<bool> shown;
    const Panelen& p = spel.Panelen();
    for (const scene::WidgetHandle d : {p.DuimRood(), p.DuimGroen(), p.DuimBlauw(), p.DuimGrijs(), p.DuimZwart()}) {
      shown.push_back(spel.platform.widgets.Shown(d));
    }
    return shown;
  }
  // The marker pattern expected for scheme k, to compare with Duimen(): 3 gives false, false,
  // true, false, false. k must be 1 to 5, as it is used as an index without a check.
  static std::vector<bool> Alleen(int k) {
    std::vector<bool> v(5, false);
    v[static_cast<std::size_t>(k - 1)] = true;
    return v;
  }
  bool UitlegOpen() { return spel.platform.widgets.Visible(spel.Panelen().StartUitlegCanvas()); }
  SpelOpBal spel;
};

TEST_F(SchermKleurTest, FirstStartIsBlueAndOpensTheExplanationAfterTwoAndAHalfSeconds) {
  spel.StartEnBouw();
  EXPECT_EQ(BalMateriaal(), spel.Beeld().Blauw());
  EXPECT_EQ(AchtergrondMateriaal(), spel.Beeld().Blauw());
  EXPECT_EQ(Duimen(), Alleen(3));
  // Nothing was stored before this start, so the default is written by the start itself.
  EXPECT_EQ(spel.store.Read("SchermKleur"), 3);
  EXPECT_EQ(spel.Panelen().SchermKleur(), 3);
  EXPECT_FALSE(spel.platform.widgets.Shown(spel.Panelen().KnoppenCanvas()));
  // The buttons themselves are shown; only their panel is hidden until the explanation closes.
  EXPECT_TRUE(spel.platform.widgets.Shown(spel.Panelen().MenuKnop()));
  spel.Wacht(2.4);
  EXPECT_FALSE(UitlegOpen());
  // 2.4 and 0.15 make 2.55 seconds, just past the moment of opening, so the two checks hold the
  // delay between 2.4 and 2.55.
  spel.Wacht(0.15);
  EXPECT_TRUE(UitlegOpen());
}

TEST_F(SchermKleurTest, ALaterStartAppliesTheStoredSchemeWithoutExplanation) {
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    // A game of its own for each scheme, with its own store, so nothing carries over from the
    // round before.
    SpelOpBal later;
    later.store.Write("SchermKleur", k);
    later.StartEnBouw();
    const scene::MaterialId m[5] = {later.Beeld().Rood(), later.Beeld().Groen(), later.Beeld().Blauw(), later.Beeld().Grijs(), later.Beeld().Zwart()};
    EXPECT_EQ(later.platform.scene.MaterialOf(later.Beeld().Bal()), m[k - 1]);
    EXPECT_EQ(later.platform.scene.MaterialOf(later.Beeld().Achtergrond()), m[k - 1]);
    const scene::WidgetHandle d[5] = {later.Panelen().DuimRood(), later.Panelen().DuimGroen(), later.Panelen().DuimBlauw(),
                                      later.Panelen().DuimGrijs(), later.Panelen().DuimZwart()};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(later.platform.widgets.Shown(d[i - 1]), i == k) << i;
    EXPECT_EQ(later.Panelen().SchermKleur(), k);
    EXPECT_TRUE(later.platform.widgets.Visible(later.Panelen().KnoppenCanvas()));
    // Longer than the two and a half seconds of a first start, so an explanation that was still to
    // come would be open by now.
    later.Wacht(3);
    EXPECT_FALSE(later.platform.widgets.Visible(later.Panelen().StartUitlegCanvas()));
  }
}

TEST_F(SchermKleurTest, ColourButtonFromTheMenuAppliesStoresAndReturnsToTheGame) {
  // Any scheme from 1 to 5 makes this a later start, so no explanation stands between the test and
  // the menu button.
  spel.store.Write("SchermKleur", 2);
  spel.StartEnBouw();
  spel.Druk(spel.Panelen().MenuKnop());
  ASSERT_TRUE(spel.platform.widgets.Visible(spel.Panelen().MenuCanvas()));
  ASSERT_TRUE(spel.Druk(spel.platform.widgets.Find("KleurZwart")));
  EXPECT_EQ(BalMateriaal(), spel.Beeld().Zwart());
  EXPECT_EQ(AchtergrondMateriaal(), spel.Beeld().Zwart());
  EXPECT_EQ(Duimen(), Alleen(5));
  EXPECT_EQ(spel.store.Read("SchermKleur"), 5);
  EXPECT_EQ(spel.Panelen().SchermKleur(), 5);
  EXPECT_FALSE(spel.platform.widgets.Visible(spel.Panelen().MenuCanvas()));
  EXPECT_TRUE(spel.platform.widgets.Visible(spel.Panelen().KnoppenCanvas()));
}

TEST_F(SchermKleurTest, AnUnknownSchemeFromAButtonChangesNoColourButIsStoredAndLoadsAsTheDefault) {
  spel.store.Write("SchermKleur", 4);
  spel.StartEnBouw();
  // No button of ours sends it: the panels part takes it as one would.
  Panelen panelen(spel.platform);
  panelen.VeranderKleur(7);
  // Schema() gives 0 for a number that is no scheme, while SchermKleur() and the store keep the 7
  // as it was sent.
  EXPECT_EQ(panelen.Schema(), 0);
  EXPECT_EQ(BalMateriaal(), spel.Beeld().Grijs());
  EXPECT_EQ(AchtergrondMateriaal(), spel.Beeld().Grijs());
  EXPECT_EQ(Duimen(), Alleen(4));
  EXPECT_EQ(spel.store.Read("SchermKleur"), 7);
  EXPECT_EQ(panelen.SchermKleur(), 7);

  // The next start loads the default scheme instead, and stores it.
  spel.platform.RequestReload();
  spel.HerlaadEnBouw();
  EXPECT_EQ(BalMateriaal(), spel.Beeld().Blauw());
  EXPECT_EQ(Duimen(), Alleen(3));
  EXPECT_EQ(spel.Panelen().SchermKleur(), 3);
  EXPECT_EQ(spel.store.Read("SchermKleur"), 3);
  // The 7 was replaced by the default, but being above 0 it still counted as a later start, so the
  // explanation stays closed.
  spel.Wacht(3);
  EXPECT_FALSE(UitlegOpen());
}

TEST(SchermKleurBijStart, AStoredValueLoadsItsSchemeTheDefaultOrTheFirstStart) {
  struct Geval {
    int opgeslagen;
    int schema;        // the scheme shown and stored afterwards
    bool eerste_start;  // the explanation opens by itself
  };
  // Three ranges with their edges: 0 and below is a first start with scheme 3, 1 to 5 is kept, and
  // 6 and above falls back to 3 without the explanation. The lowest int is written as a
  // subtraction because 2147483648 does not fit an int before the minus is applied.
  const Geval gevallen[] = {
      {0, 3, true},  {-1, 3, true}, {-2147483647 - 1, 3, true}, {1, 1, false}, {5, 5, false},
      {6, 3, false}, {7, 3, false}, {100, 3, false},             {2147483647, 3, false},
  };
  for (const Geval& g : gevallen) {
    SpelOpBal spel;
    spel.store.Write("SchermKleur", g.opgeslagen);
    spel.StartEnBouw();
    const scene::WidgetHandle duimen[5] = {spel.Panelen().DuimRood(), spel.Panelen().DuimGroen(), spel.Panelen().DuimBlauw(),
                                           spel.Panelen().DuimGrijs(), spel.Panelen().DuimZwart()};
    const scene::MaterialId materialen[5] = {spel.Beeld().Rood(), spel.Beeld().Groen(), spel.Beeld().Blauw(), spel.Beeld().Grijs(), spel.Beeld().Zwart()};
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(spel.platform.widgets.Shown(duimen[k - 1]), k == g.schema) << g.opgeslagen << " marker " << k;
    }
    EXPECT_EQ(spel.platform.scene.MaterialOf(spel.Beeld().Bal()), materialen[g.schema - 1]) << g.opgeslagen;
    EXPECT_EQ(spel.Panelen().SchermKleur(), g.schema) << g.opgeslagen;
    EXPECT_EQ(spel.store.Read("SchermKleur"), g.schema) << g.opgeslagen;
    spel.Wacht(3);
    EXPECT_EQ(spel.platform.widgets.Visible(spel.Panelen().StartUitlegCanvas()), g.eerste_start) << g.opgeslagen;
  }
}

TEST_F(SchermKleurTest, TheSchemeSurvivesRestartNextAndPrevious) {
  spel.StartEnBouw();
  // The first start's explanation, closed; then red from the menu.
  spel.Wacht(3);
  ASSERT_TRUE(spel.Druk(spel.Panelen().TerugNaarSpelText()));
  ASSERT_TRUE(spel.Druk(spel.Panelen().MenuKnop()));
  ASSERT_TRUE(spel.Druk(spel.platform.widgets.Find("KleurRood")));
  // The three methods are called directly rather than through the menu. They need the same
  // signature, or auto could not deduce one type for the list. The rounds share one game, so red
  // has to last through three reloads in a row.
  for (auto wissel : {&OpslagSpellen::HerstartSpel, &OpslagSpellen::SpelVooruit, &OpslagSpellen::SpelTerug}) {
    (spel.Voortgang().*wissel)();
    spel.HerlaadEnBouw();
    EXPECT_EQ(BalMateriaal(), spel.Beeld().Rood());
    EXPECT_EQ(Duimen(), Alleen(1));
    EXPECT_TRUE(spel.platform.widgets.Visible(spel.Panelen().KnoppenCanvas()));
    // The store now holds red's 1, so none of these reloads may pass for a first start.
    spel.Wacht(3);
    EXPECT_FALSE(UitlegOpen());
  }
}

}  // namespace
