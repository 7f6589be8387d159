#include <gtest/gtest.h>

#include <cmath>

#include "screens/hint_draai.h"
#include "lib/spel_op_bal.h"

namespace {

class HintDraaiTest : public testing::Test {
 protected:
  void SetUp() override { spel.StartEnBouw(); }
  scene::SceneGraph& g() { return spel.platform.scene; }
  // A piece of the ball at a chosen place, as a line piece is: a child of Centrum.
  scene::Handle StukOp(scene::Vec3 p) {
    const scene::Handle h = g().Create(scene::Shape::Group, spel.Beeld().Centrum());
    g().SetWorldPosition(h, p);
    return h;
  }
  HintDraai Draai(scene::Handle stuk) { return HintDraai(spel.platform, spel.Beeld().Centrum(), stuk, 0.01); }
  int Stappen(scene::Handle stuk, HintDraai::Waarden* stand = nullptr) {
    HintDraai draai = Draai(stuk);
    scene::Resume verder;
    int n = 0;
    while (draai.Stap(verder)) {
      EXPECT_EQ(verder.kind, scene::Resume::Kind::AfterSeconds);
      ++n;
    }
    if (stand != nullptr) *stand = draai.Stand();
    return n;
  }
  SpelOpBal spel;
};

constexpr float kPi = 3.14159265F;

TEST_F(HintDraaiTest, TurnIsAboutWorldZFirstThenWorldXRightHanded) {
  const scene::Vec3 p{1.5F, -2.0F, 3.0F};
  const scene::Handle stuk = StukOp(p);
  const float a = 20, c = 35;
  DraaiBal(g(), spel.Beeld().Centrum(), a, c);
  const float ct = std::cos(c * kPi / 180), st = std::sin(c * kPi / 180);
  const scene::Vec3 z{p.x * ct - p.y * st, p.x * st + p.y * ct, p.z};
  const float ca = std::cos(a * kPi / 180), sa = std::sin(a * kPi / 180);
  const scene::Vec3 verwacht{z.x, z.y * ca - z.z * sa, z.y * sa + z.z * ca};
  const scene::Vec3 nu = g().WorldPosition(stuk);
  EXPECT_NEAR(nu.x, verwacht.x, 1e-4);
  EXPECT_NEAR(nu.y, verwacht.y, 1e-4);
  EXPECT_NEAR(nu.z, verwacht.z, 1e-4);
}

TEST_F(HintDraaiTest, TurningByMinusZAndXLiftsAPiece) {
  const scene::Vec3 p{2.0F, 1.0F, -4.0F};
  const scene::Handle stuk = StukOp(p);
  DraaiBal(g(), spel.Beeld().Centrum(), -p.z, p.x);
  EXPECT_GT(g().WorldPosition(stuk).y, p.y);
}

TEST_F(HintDraaiTest, APieceAlreadyAtTheTopStillGetsOneStep) {
  EXPECT_EQ(Stappen(StukOp({0.5F, 4.9F, 0.3F})), 1);
}

TEST_F(HintDraaiTest, APieceThatKeepsRisingStopsAfterEightySteps) {
  // Close to the centre the fixed turn is tiny: it rises step after step for far longer.
  EXPECT_EQ(Stappen(StukOp({0.05F, 0, 0})), 80);
}

TEST_F(HintDraaiTest, TurningStopsOnceAStepLowersThePiece) {
  // Inside the ball it never gets above 4.8: it rises over its top and starts to fall.
  const scene::Handle stuk = StukOp({1.5F, 1.0F, -1.0F});
  HintDraai::Waarden stand;
  const int n = Stappen(stuk, &stand);
  EXPECT_GE(n, 2);
  EXPECT_LT(n, 80);
  EXPECT_LT(stand.DraaiY, stand.HoogteY);
}

TEST_F(HintDraaiTest, APieceNearTheBottomIsSwungRoundFirst) {
  const scene::Vec3 p{1.0F, -4.6F, 1.0F};
  const scene::Handle stuk = StukOp(p);
  HintDraai draai = Draai(stuk);
  scene::Resume verder;
  ASSERT_TRUE(draai.Stap(verder));
  // The height before the swing is kept; the fixed turn comes from where the swing left it.
  EXPECT_FLOAT_EQ(draai.Stand().HoogteY, [&] {
    spel.platform.scene.SetLocalRotation(spel.Beeld().Centrum(), {});
    DraaiBal(g(), spel.Beeld().Centrum(), 30 + p.z, 30 - p.x);
    return g().WorldPosition(stuk).y;
  }());
}

TEST_F(HintDraaiTest, WithReducedMotionOneStepTakesThePieceStraightToTheTop) {
  spel.device.SetReducedMotion(true);
  const scene::Vec3 plekken[] = {{1.5F, -2.0F, 3.0F}, {1.0F, -4.6F, 1.0F}, {0.05F, 0, 0}, {0, 0, -5}, {0.5F, 4.9F, 0.3F}};
  for (const scene::Vec3 p : plekken) {
    spel.platform.scene.SetLocalRotation(spel.Beeld().Centrum(), {});
    const scene::Handle stuk = StukOp(p);
    EXPECT_EQ(Stappen(stuk), 1);
    const scene::Vec3 nu = g().WorldPosition(stuk);
    EXPECT_NEAR(nu.x, 0, 1e-4);
    EXPECT_NEAR(nu.y, std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), 1e-4);
    EXPECT_NEAR(nu.z, 0, 1e-4);
  }
}

}  // namespace
