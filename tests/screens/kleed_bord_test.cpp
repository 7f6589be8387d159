/*
 * Lays small boards with a few clues into a started game and checks how the game dresses them: the
 * colour of the clues, the hexagons that go, the view for play and the blocked state of a solved
 * puzzle. The fixture starts the game, puts down clues, answer lines and saved line states, and
 * runs frames, so a test can read board and scene right after Bouw. Among the saved states 1 is a
 * thick line and 2 a bullet.
 */
#include <gtest/gtest.h>

#include "play/kleur_schijf.h"
#include "play/klein_bord.h"
#include "lib/spel_op_bal.h"

namespace {

struct KleedBord : ::testing::Test {
  void Bouw(std::initializer_list<std::pair<int, int>> nummers, std::initializer_list<int> antwoord,
            std::initializer_list<std::pair<int, int>> standen = {}) {
    spel.store.Write("SchermKleur", 2);  // a later start
    spel.Start();
    LegKleinBord(spel.Bord(), nummers, antwoord, standen);
    spel.Frames(6);
    // The handles are copied before the last frame because a removed disc reads kNone in
    // DeSchijven() afterwards; with the copies a test can still ask whether the old objects are
    // alive.
    for (int d = 1; d <= AantalSchijven; ++d) schijven[d] = spel.Beeld().DeSchijven()[d];
    spel.Frames(1);
  }
  scene::Rgba Kleur(int d) {
    return spel.platform.scene.LabelColour(spel.platform.scene.FindLabel(spel.Beeld().CijferSchijf()[d]));
  }
  SpelOpBal spel;
  std::array<scene::Handle, 273> schijven{};
};

TEST_F(KleedBord, AFreshPuzzleIsWhiteButItsZerosAndLosesItsBlankHexagons) {
  Bouw({{1, 0}, {2, 3}, {100, 5}, {240, 0}, {260, 2}}, {6, 11, 16, 21, 26, 30});
  const scene::SceneGraph& g = spel.platform.scene;
  for (int d = 1; d <= AantalSchijven; ++d) {
    // Discs above AantalZeshoeken stay whatever their value; a hexagon stays with a value of 5 or
    // less.
    const bool blijft = d > AantalZeshoeken || spel.Bord().SchijfWaarden[d] <= 5;
    EXPECT_EQ(g.Alive(schijven[d]), blijft) << d;
    EXPECT_EQ(spel.Beeld().DeSchijven()[d] != scene::kNone, blijft) << d;
  }
  EXPECT_EQ(Kleur(1), CijferGrijs);
  EXPECT_EQ(Kleur(240), CijferGrijs);
  EXPECT_EQ(Kleur(2), CijferWit);
  EXPECT_EQ(Kleur(100), CijferWit);
  EXPECT_EQ(Kleur(260), CijferWit);
}

TEST_F(KleedBord, SetsTheViewForPlay) {
  Bouw({{1, 2}}, {6});
  EXPECT_EQ(spel.platform.camera.field_of_view, 50);
  const scene::Vec3 achtergrond = spel.platform.scene.LocalPosition(spel.Beeld().Achtergrond());
  EXPECT_EQ(achtergrond.x, 0);
  EXPECT_EQ(achtergrond.y, 1);
  EXPECT_EQ(achtergrond.z, 0);
  EXPECT_TRUE(spel.platform.widgets.Visible(spel.Panelen().MenuKnop()));
  EXPECT_TRUE(spel.platform.widgets.Visible(spel.Panelen().HintKnop()));
  EXPECT_FALSE(spel.platform.scene.Shown(spel.Beeld().BlokkadeVoorgrond()));
  EXPECT_TRUE(spel.spel.BordNeemtTikken());
}

TEST_F(KleedBord, AResumedPuzzleShowsItsSavedColours) {
  // Disc 1: lines 1, 4, 3, 5, 2, 6; disc 2: 1, 10, 8, 9, 7, 11.
  Bouw({{1, 2}, {2, 1}, {3, 4}, {241, 5}}, {6, 11}, {{1, 1}, {4, 1}, {10, 1}, {8, 2}, {6, 2}});
  EXPECT_EQ(Kleur(1), CijferGrijs);  // two thick
  EXPECT_EQ(Kleur(2), CijferRood);   // two thick around a 1
  EXPECT_EQ(Kleur(241), CijferWit);  // one bullet around a 5 still leaves five lines
  EXPECT_TRUE(spel.Zichtbaar(spel.Stuk(8, 2)));
  EXPECT_TRUE(spel.Zichtbaar(spel.Stuk(1, 1)));
}

TEST_F(KleedBord, ASolvedPuzzleLoadsBlockedWithOnlyItsThickLines) {
  Bouw({{1, 1}, {2, 1}, {241, 5}}, {6, 11},
       {{6, 1}, {11, 1}, {1, 2}, {300, 2}});  // bullets do not stand in the way of solved
  ASSERT_EQ(spel.Bord().FoutTeller, 0);
  EXPECT_TRUE(spel.platform.scene.Visible(spel.Beeld().BlokkadeVoorgrond()));
  EXPECT_TRUE(spel.platform.scene.PressesBlocked());
  int dik = 0;
  for (int n = 1; n <= AantalStrepen; ++n) {
    EXPECT_FALSE(spel.Zichtbaar(spel.Stuk(n, 0))) << n;
    EXPECT_FALSE(spel.Zichtbaar(spel.Stuk(n, 2))) << n;
    if (spel.Zichtbaar(spel.Stuk(n, 1))) ++dik;
  }
  EXPECT_EQ(dik, 2);
  for (const int d : {1, 2, 241}) EXPECT_FALSE(spel.Zichtbaar(spel.Beeld().CijferSchijf()[d])) << d;
  spel.Tik(300);
  EXPECT_EQ(spel.Bord().SpeelWaarden[300], 2);
}

}  // namespace
