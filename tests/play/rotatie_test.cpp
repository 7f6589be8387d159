#include "play/rotatie.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "lib/spel_op_bal.h"

namespace {

using scene::Touch;
using scene::Vec2;
using scene::Vec3;

struct RotatieTest : ::testing::Test {
  void SetUp() override { spel.StartEnBouw(); }
  // One frame with these touches, as the front end delivers them.
  void Frame(std::vector<Touch> touches) {
    spel.platform.input.touches = std::move(touches);
    spel.Frames(1);
    spel.platform.input.touches.clear();
  }
  scene::Quat Draaiing() { return spel.platform.scene.WorldRotation(spel.Beeld().Centrum()); }
  // Where the point of the ball that faced the camera at the start is now, in screen terms:
  // x to the right, y upwards, from the middle of the view.
  Vec2 OpScherm() {
    const scene::Camera& camera = spel.platform.camera;
    const Vec3 voorkant = camera.Forward() * -5.0F;
    const Vec3 nu = scene::Rotate(Draaiing(), voorkant);
    return {scene::Dot(nu, camera.Right()), scene::Dot(nu, camera.Up())};
  }
  float& Fov() { return spel.platform.camera.field_of_view; }
  SpelOpBal spel;
};

TEST_F(RotatieTest, NoTouchChangesNothing) {
  const scene::Quat voor = Draaiing();
  Frame({});
  const scene::Quat na = Draaiing();
  EXPECT_EQ(voor.w, na.w);
  EXPECT_EQ(voor.x, na.x);
  EXPECT_EQ(voor.y, na.y);
  EXPECT_EQ(voor.z, na.z);
  EXPECT_EQ(Fov(), 50);
}

TEST_F(RotatieTest, AFingerHeldStillLeavesTheSceneAsItWas) {
  Frame({});
  const std::uint64_t voor = spel.platform.scene.ChangeCount();
  Frame({{1, {300, 300}, {0, 0}}});
  // Nothing for the page to draw again while the finger rests.
  EXPECT_EQ(spel.platform.scene.ChangeCount(), voor);
}

TEST_F(RotatieTest, TheSideFacingTheCameraFollowsTheFinger) {
  struct Geval {
    Vec2 beweging;
    Vec2 verwacht;  // where the facing point goes on screen, 5 sin(2 degrees) per 10 pixels
  };
  const float stap = 5.0F * std::sin(2.0F * 3.14159265F / 180.0F);
  const Geval gevallen[] = {
      {{10, 0}, {stap, 0}}, {{-10, 0}, {-stap, 0}}, {{0, 10}, {0, stap}}, {{0, -10}, {0, -stap}}};
  for (const Geval& g : gevallen) {
    spel.platform.scene.SetWorldRotation(spel.Beeld().Centrum(), {});
    Frame({{1, {300, 300}, g.beweging}});
    const Vec2 waar = OpScherm();
    EXPECT_NEAR(waar.x, g.verwacht.x, 1e-4) << g.beweging.x << "," << g.beweging.y;
    EXPECT_NEAR(waar.y, g.verwacht.y, 1e-4) << g.beweging.x << "," << g.beweging.y;
  }
}

TEST_F(RotatieTest, EveryTouchTurnsTheBall) {
  // Three fingers moving right together turn it three times as far, and never zoom.
  Frame({{1, {100, 100}, {10, 0}}, {2, {300, 100}, {10, 0}}, {3, {500, 100}, {10, 0}}});
  EXPECT_NEAR(OpScherm().x, 5.0F * std::sin(6.0F * 3.14159265F / 180.0F), 1e-4);
  EXPECT_EQ(Fov(), 50);
}

TEST_F(RotatieTest, ASymmetricPinchZoomsWithoutTurning) {
  Frame({{1, {100, 300}, {-25, 0}}, {2, {200, 300}, {25, 0}}});
  EXPECT_NEAR(Fov(), 45, 1e-4);
  EXPECT_NEAR(OpScherm().x, 0, 1e-4);
  EXPECT_NEAR(OpScherm().y, 0, 1e-4);
}

TEST_F(RotatieTest, PinchZoomStaysWithin24And74) {
  struct Geval {
    float voor;
    float groei;  // change of the distance between the fingers, pixels
    float na;
  };
  const Geval gevallen[] = {{50, 50, 45},   {50, -50, 55}, {26, 50, 24},  {24, 200, 24},
                            {70, -50, 74},  {74, -1, 74},  {140, 0, 74},  {140, 50, 74},
                            {140, -80, 74}, {30, 0, 30},   {20, 0, 24}};
  for (const Geval& g : gevallen) {
    Fov() = g.voor;
    // The second finger moves straight away from the first by `groei` pixels.
    Frame({{1, {100, 300}, {0, 0}}, {2, {300 + g.groei, 300}, {g.groei, 0}}});
    EXPECT_NEAR(Fov(), g.na, 1e-4) << g.voor << " growing " << g.groei;
  }
}

TEST_F(RotatieTest, TheAxesAreTheCamerasOwnEveryFrame) {
  // With the camera rolled a quarter turn, the screen's right is the world's old down.
  scene::Camera& camera = spel.platform.camera;
  camera.rotation = scene::AxisAngle(camera.Forward(), 90) * camera.rotation;
  Frame({{1, {300, 300}, {10, 0}}});
  EXPECT_NEAR(OpScherm().x, 5.0F * std::sin(2.0F * 3.14159265F / 180.0F), 1e-4);
  EXPECT_NEAR(OpScherm().y, 0, 1e-4);
}

}  // namespace
