/*
 * Checks the pieces of the 810 lines as the build leaves them: their shape, place, size, first
 * visibility and press target. The fixture stops the build at its third frame, puts line states
 * straight into the board and runs the one frame that turns them into pieces. Most checks look at
 * the scene right then. The tap check first runs three more frames, because presses are ignored
 * until the build has ended.
 */
#include <gtest/gtest.h>

#include "screens/streep_actie.h"
#include "lib/spel_op_bal.h"

namespace {

// The line step reads the saved states at frame 4, so a test may set them before.
struct Strepen : ::testing::Test {
  void Bouw(std::initializer_list<std::pair<int, int>> standen) {
    spel.Start();
    spel.Frames(3);
    // Has to come before the fourth frame. A state set later would not be reflected in the pieces
    // that frame makes.
    for (const auto& [lijn, stand] : standen) spel.Bord().SpeelWaarden[lijn] = stand;
    spel.Frames(1);
  }
  scene::SceneGraph& g() { return spel.platform.scene; }
  SpelOpBal spel;
};

TEST_F(Strepen, EightHundredTenLinesOfFourPieces) {
  Bouw({});
  // Line numbers start at 1, so entry 0 stays without pieces.
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(spel.Beeld().StreepVerzameling()[0][slot], scene::kNone);
  for (int n = 1; n <= AantalStrepen; ++n) {
    for (int slot = 0; slot < 4; ++slot) {
      const scene::Handle stuk = spel.Stuk(n, slot);
      ASSERT_TRUE(g().Alive(stuk)) << n << " " << slot;
      EXPECT_EQ(g().Parent(stuk), spel.Beeld().Centrum());
    }
    EXPECT_EQ(g().ShapeOf(spel.Stuk(n, 0)), scene::Shape::Rod);
    EXPECT_EQ(g().ShapeOf(spel.Stuk(n, 1)), scene::Shape::Rod);
    EXPECT_EQ(g().ShapeOf(spel.Stuk(n, 2)), scene::Shape::Bullet);
    EXPECT_EQ(g().ShapeOf(spel.Stuk(n, 3)), scene::Shape::PressTarget);
  }
}

TEST_F(Strepen, PiecesSpanTheLineBetweenItsEndVertices) {
  Bouw({});
  const Topologie& t = DeTopologie();
  auto positie = [&](int schijf) { return g().WorldPosition(spel.Beeld().DeSchijven()[schijf]); };
  for (int n : {1, 400, 810}) {
    const auto [d, e] = t.LijnSchijven[n];
    const auto [rb, lb] = t.LijnEinden[n];
    // A line ends where three discs meet: the two on either side of it and one at that end. The
    // mean of their three centres is the end vertex.
    const scene::Vec3 re = (positie(d) + positie(e) + positie(rb)) * (1.0F / 3);
    const scene::Vec3 le = (positie(d) + positie(e) + positie(lb)) * (1.0F / 3);
    const scene::Vec3 midden = (re + le) * 0.5F;
    const float half = scene::Length(re - le) * 0.5F;
    for (int slot = 0; slot < 4; ++slot) {
      EXPECT_NEAR(scene::Length(g().WorldPosition(spel.Stuk(n, slot)) - midden), 0, 1e-4) << n << " " << slot;
    }
    // The rods point from the second end vertex to the first.
    EXPECT_NEAR(scene::Dot(g().UpAxis(spel.Stuk(n, 0)), scene::Normalized(re - le)), 1, 1e-5) << n;
    EXPECT_NEAR(scene::Dot(g().UpAxis(spel.Stuk(n, 1)), scene::Normalized(re - le)), 1, 1e-5) << n;
    // The rod's y scale is half its length, so it spans the line from vertex to vertex. The thick
    // rod below reaches 0.03 further at both ends.
    EXPECT_NEAR(g().LocalScale(spel.Stuk(n, 0)).y, half, 1e-5);
    EXPECT_NEAR(g().LocalScale(spel.Stuk(n, 1)).y, half + 0.03F, 1e-5);
    EXPECT_FLOAT_EQ(g().LocalScale(spel.Stuk(n, 0)).x, 0.035F);
    EXPECT_FLOAT_EQ(g().LocalScale(spel.Stuk(n, 1)).x, 0.15F);
    EXPECT_FLOAT_EQ(g().LocalScale(spel.Stuk(n, 2)).x, 0.15F);
  }
}

TEST_F(Strepen, VisibilityFollowsTheSavedState) {
  // State 3 is no state the game writes; it shows as thin.
  Bouw({{10, 1}, {11, 2}, {12, 3}});
  struct Geval {
    int lijn;
    bool dun, dik, punt;
  };
  for (const Geval& geval : {Geval{9, true, false, false}, Geval{10, false, true, false},
                             Geval{11, true, false, true}, Geval{12, true, false, false}}) {
    EXPECT_EQ(spel.Zichtbaar(spel.Stuk(geval.lijn, 0)), geval.dun) << geval.lijn;
    EXPECT_EQ(spel.Zichtbaar(spel.Stuk(geval.lijn, 1)), geval.dik) << geval.lijn;
    EXPECT_EQ(spel.Zichtbaar(spel.Stuk(geval.lijn, 2)), geval.punt) << geval.lijn;
    // The press target stays shown in every state, otherwise the line could no longer be tapped.
    EXPECT_TRUE(g().Shown(spel.Stuk(geval.lijn, 3))) << geval.lijn;
  }
}

TEST_F(Strepen, EachPressTargetTellsTheOneHandlerItsLine) {
  Bouw({});
  spel.Frames(3);  // taps count once the build has ended
  const scene::PressHandler* handler = g().GetPressHandler(spel.Stuk(1, 3));
  ASSERT_NE(dynamic_cast<const StreepActie*>(handler), nullptr);
  for (int n = 1; n <= AantalStrepen; ++n) {
    EXPECT_EQ(g().GetPressHandler(spel.Stuk(n, 3)), handler) << n;
    EXPECT_EQ(g().PressTag(spel.Stuk(n, 3)), n);
    // A tap on the target changes its line and no other.
    spel.Tik(n);
    ASSERT_EQ(spel.Bord().SpeelWaarden[n], 1) << n;
    int getikt = 0;
    // Lines tapped in earlier rounds stay thick, so after tapping line n exactly n lines differ
    // from 0. A tap that also reached another line would upset this count.
    for (int m = 1; m <= AantalStrepen; ++m) getikt += spel.Bord().SpeelWaarden[m] != 0 ? 1 : 0;
    ASSERT_EQ(getikt, n) << n;
  }
}

}  // namespace
