/*
 * Follows the board's build frame by frame through the whole game. Starting leaves an empty scene;
 * discs come in frame 1, lines in frame 4, and after frame 7 the camera, background and buttons
 * have their final state and the board takes taps. The tests read the state between single frames,
 * then check the finished board and that a reload builds it again in the same places.
 */
#include <gtest/gtest.h>

#include <array>

#include "lib/spel_op_bal.h"
#include "screens/streep_actie.h"

namespace {

// One reading of what the player would notice of the build, taken between two frames.
struct BouwStand {
  float gezichtsveld;
  scene::Vec3 achtergrond;
  bool knoppen;
};

BouwStand Lees(SpelOpBal& spel) {
  // The buttons count as shown only when both are, so a false reading needs just one of them
  // hidden.
  return {spel.platform.camera.field_of_view, spel.platform.scene.LocalPosition(spel.Beeld().Achtergrond()),
          spel.platform.widgets.Shown(spel.Panelen().MenuKnop()) && spel.platform.widgets.Shown(spel.Panelen().HintKnop())};
}

TEST(BouwKeten, CameraBackgroundAndButtonsDuringAndAfterTheBuild) {
  SpelOpBal spel;
  spel.Start();
  // Each reading comes before its frame runs, so the loop covers the state right after the start
  // and after frames 1 to 6; the seventh frame then finishes the build.
  for (int frame = 0; frame < 7; ++frame) {
    const BouwStand stand = Lees(spel);
    EXPECT_EQ(stand.gezichtsveld, 140) << frame;
    EXPECT_EQ(stand.achtergrond.y, 6) << frame;
    EXPECT_FALSE(stand.knoppen) << frame;
    spel.Frames(1);
  }
  const BouwStand klaar = Lees(spel);
  EXPECT_EQ(klaar.gezichtsveld, 50);
  EXPECT_EQ(klaar.achtergrond.x, 0);
  EXPECT_EQ(klaar.achtergrond.y, 1);
  EXPECT_EQ(klaar.achtergrond.z, 0);
  EXPECT_TRUE(klaar.knoppen);
  EXPECT_TRUE(spel.spel.BordNeemtTikken());
}

TEST(BouwKeten, EachPhaseLandsInItsFrame) {
  SpelOpBal spel;
  spel.store.Write("SchermKleur", 3);  // not the first start: no opening routine follows
  spel.Start();
  EXPECT_EQ(spel.Beeld().DeSchijven()[1], scene::kNone);
  spel.Frames(1);  // frame 1: discs
  // Disc 272 is the highest number, so its presence shows that the disc phase got to its end
  // within one frame.
  EXPECT_NE(spel.Beeld().DeSchijven()[272], scene::kNone);
  EXPECT_EQ(spel.Beeld().StreepVerzameling()[1][0], scene::kNone);
  spel.Frames(2);  // frame 3: the neighbour table's frame
  EXPECT_EQ(spel.Beeld().StreepVerzameling()[1][0], scene::kNone);
  spel.Frames(1);  // frame 4: lines
  EXPECT_NE(spel.Beeld().StreepVerzameling()[810][3], scene::kNone);
  EXPECT_FALSE(spel.spel.BordNeemtTikken());
  spel.Frames(2);  // frame 6: the other tables' frame
  EXPECT_FALSE(spel.spel.BordNeemtTikken());
  spel.Frames(1);  // frame 7: dressed
  EXPECT_TRUE(spel.spel.BordNeemtTikken());
  EXPECT_EQ(spel.platform.routines.Running(), 0U) << "only the build's routines ran, and all ended";
}

TEST(BouwKeten, TheBuildLeavesEveryDiscOnTheBallEveryLineNumberedAndNoStrands) {
  SpelOpBal spel;
  spel.Start();
  spel.Frames(7);
  const scene::SceneGraph& g = spel.platform.scene;
  for (int d = 1; d <= AantalSchijven; ++d) {
    // A blank disc gets no scene object. Only the numbers up to AantalZeshoeken may be blank;
    // beyond them a missing disc is an error.
    if (d <= AantalZeshoeken && spel.Bord().SchijfWaarden[d] == BlancoSchijf) {
      EXPECT_EQ(spel.Beeld().DeSchijven()[d], scene::kNone) << d;
      continue;
    }
    ASSERT_TRUE(g.Alive(spel.Beeld().DeSchijven()[d])) << d;
    // Each disc's centre lies 5 from the world's origin, on the surface of the ball.
    EXPECT_NEAR(scene::Length(g.WorldPosition(spel.Beeld().DeSchijven()[d])), 5, 1e-4) << d;
  }
  // Lines are numbered in the walk's order: the last one made, 810, joins the last triangle's
  // disc to the last corner disc.
  std::array<bool, 811> genoemd{};
  for (int n = 1; n <= AantalStrepen; ++n) {
    // Stops here if a piece has no handler or one of another kind, since its tag would then not be
    // a line number.
    ASSERT_NE(dynamic_cast<const StreepActie*>(g.GetPressHandler(spel.Stuk(n, 3))), nullptr) << n;
    const int SN = g.PressTag(spel.Stuk(n, 3));
    // Both bounds are asserted before the tag is used as an index into the array.
    ASSERT_GE(SN, 1);
    ASSERT_LE(SN, AantalStrepen);
    // With 810 lines, tags from 1 to 810 and none seen twice, each number is used exactly once.
    EXPECT_FALSE(genoemd[SN]) << SN;
    genoemd[SN] = true;
  }
  EXPECT_EQ(g.PressTag(spel.Stuk(AantalStrepen, 3)), AantalStrepen);
  EXPECT_EQ(DeTopologie().LijnSchijven[AantalStrepen], (std::array<TopologieNummer, 2>{180, 272}));
  EXPECT_EQ(spel.HintSpeler().Streng().StreepKleur, 0);
  for (int x : spel.HintSpeler().Streng().StreepKleurArray) EXPECT_EQ(x, 0);
}

TEST(BouwKeten, ReloadBuildsTheSameBoardFromNothing) {
  SpelOpBal spel;
  spel.StartEnBouw();
  std::array<scene::Vec3, 811> eerder{};
  for (int n = 1; n <= AantalStrepen; ++n) eerder[n] = spel.platform.scene.WorldPosition(spel.Stuk(n, 3));

  spel.platform.RequestReload();
  // This frame only carries out the reload and runs the start again; the build then needs its own
  // seven frames.
  spel.Frames(1);
  EXPECT_EQ(spel.Beeld().DeSchijven()[1], scene::kNone) << "the new scene's frame 0 starts empty";
  EXPECT_EQ(spel.platform.camera.field_of_view, 140);
  spel.Frames(7);
  EXPECT_TRUE(spel.spel.BordNeemtTikken());
  for (int n = 1; n <= AantalStrepen; ++n) {
    // The piece is looked up anew, because handles from before the reload are no longer valid;
    // only the positions can be compared.
    const scene::Vec3 nu = spel.platform.scene.WorldPosition(spel.Stuk(n, 3));
    ASSERT_NEAR(nu.x, eerder[n].x, 1e-5) << n;
    ASSERT_NEAR(nu.y, eerder[n].y, 1e-5) << n;
    ASSERT_NEAR(nu.z, eerder[n].z, 1e-5) << n;
  }
}

}  // namespace
