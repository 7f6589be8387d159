/*
 * Checks the discs laid out on a sphere of radius 5: the order they are created in, where they
 * sit, how they lie and scale, which ones count as neighbours, and which carry a digit. The
 * fixture starts a game, writes known numbers into the board and runs one frame, so each test
 * begins with the discs already built. The tests then take handles from the view by disc number
 * and read the actual geometry back from the scene graph. Disc numbers count from 1, which leaves
 * slot 0 empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "lib/spel_op_bal.h"

namespace {

// The walk reads the numbers at frame 1, so a test may set them after the scene start.
struct Schijven : ::testing::Test {
  void SetUp() override {
    spel.Start();
    // Discs 8 and up keep this 7, which stands for a blank disc, so they get no marker.
    spel.Bord().SchijfWaarden.fill(7);
    spel.Bord().SchijfWaarden[0] = 0;
    for (int d = 1; d <= 6; ++d) spel.Bord().SchijfWaarden[d] = d - 1;  // digits 0..5
    spel.Bord().SchijfWaarden[7] = 6;  // no puzzle uses 6: no marker either
    spel.Frames(1);
  }
  scene::SceneGraph& g() { return spel.platform.scene; }
  SpelOpBal spel;
};

TEST_F(Schijven, CreationOrderFollowsTheTriangleWalk) {
  std::vector<std::pair<std::int32_t, int>> gemaakt;
  // The handle index goes first in the pair, so the sort puts the disc numbers in order of
  // creation; this relies on handles rising as objects are made.
  for (int n = 1; n <= AantalSchijven; ++n) gemaakt.emplace_back(spel.Beeld().DeSchijven()[n].Index(), n);
  std::sort(gemaakt.begin(), gemaakt.end());
  std::vector<int> volgorde;
  for (const auto& [handle, n] : gemaakt) volgorde.push_back(n);
  // Six triangle discs make up a face and its centre comes right after the first of them: 241
  // follows 1, and 242 follows 7.
  const std::vector<int> begin{1, 241, 2, 3, 4, 5, 6, 7, 242, 8};
  EXPECT_TRUE(std::equal(begin.begin(), begin.end(), volgorde.begin()));
  const auto hoek = std::find(volgorde.begin(), volgorde.end(), 121);
  ASSERT_EQ(hoek - volgorde.begin(), 140) << "after 120 triangle discs and 20 face centres";
  const std::vector<int> hoekBegin{121, 181, 261, 122, 182, 123, 183};
  EXPECT_TRUE(std::equal(hoekBegin.begin(), hoekBegin.end(), hoek));
  EXPECT_EQ(volgorde[volgorde.size() - 2], 180);
  EXPECT_EQ(volgorde.back(), 240);
  EXPECT_EQ(spel.Beeld().DeSchijven()[0], scene::kNone);
}

TEST_F(Schijven, TellingPositions) {
  struct Geval {
    int schijf;
    float x, y, z;
  };
  // Expected values are rounded to two decimals, hence the tolerance of 0.005 below.
  const Geval gevallen[] = {{1, 0, 4.96F, 0.61F},     {2, 1.04F, 4.75F, 1.17F}, {7, 0, 4.96F, -0.61F},
                            {121, 1.93F, 4.58F, 0.56F}, {181, 2.02F, 4.27F, 1.63F}, {241, 0, 4.67F, 1.78F},
                            {261, 2.63F, 4.25F, 0},     {272, -4.25F, 0, -2.63F}};
  for (const Geval& geval : gevallen) {
    const scene::Vec3 p = g().WorldPosition(spel.Beeld().DeSchijven()[geval.schijf]);
    EXPECT_NEAR(p.x, geval.x, 0.005) << geval.schijf;
    EXPECT_NEAR(p.y, geval.y, 0.005) << geval.schijf;
    EXPECT_NEAR(p.z, geval.z, 0.005) << geval.schijf;
  }
}

TEST_F(Schijven, EveryDiscLiesFlatOnTheSphere) {
  for (int n = 1; n <= AantalSchijven; ++n) {
    const scene::Handle schijf = spel.Beeld().DeSchijven()[n];
    const scene::Vec3 p = g().WorldPosition(schijf);
    ASSERT_NEAR(scene::Length(p), 5.0F, 1e-4) << n;
    // Up axis along the radius: the disc's flat face touches the sphere.
    EXPECT_NEAR(std::fabs(scene::Dot(g().UpAxis(schijf), scene::Normalized(p))), 1.0F, 1e-4) << n;
    const scene::Vec3 schaal = g().LocalScale(schijf);
    EXPECT_FLOAT_EQ(schaal.y, 0.01F * schaal.x) << n;
    EXPECT_FLOAT_EQ(schaal.z, schaal.x) << n;
  }
  // Discs on the 92 corner points all come out the same size; triangle discs a little wider.
  const float punt = g().LocalScale(spel.Beeld().DeSchijven()[181]).x;
  // Discs 181 and 272 stand for two kinds of corner point.
  EXPECT_FLOAT_EQ(g().LocalScale(spel.Beeld().DeSchijven()[272]).x, punt);
  EXPECT_NEAR(g().LocalScale(spel.Beeld().DeSchijven()[1]).x / punt, 1.03, 0.01);
}

TEST_F(Schijven, NeighboursAreExactlyTheDiscsCloserThanOneAndAHalf) {
  const Topologie& t = DeTopologie();
  for (int a = 1; a <= AantalSchijven; ++a) {
    const scene::Vec3 pa = g().WorldPosition(spel.Beeld().DeSchijven()[a]);
    for (int b = a + 1; b <= AantalSchijven; ++b) {
      // Each pair is measured once, with b looked up in the list of a.
      const float afstand = scene::Length(pa - g().WorldPosition(spel.Beeld().DeSchijven()[b]));
      const bool buren = std::find(t.BurenArray[a].begin(), t.BurenArray[a].end(), b) != t.BurenArray[a].end();
      ASSERT_EQ(afstand < 1.5F, buren) << a << " " << b << " at " << afstand;
    }
  }
}

TEST_F(Schijven, MarkersOnlyForShownNumbersWithTheirDigit) {
  for (int d = 1; d <= 6; ++d) {
    const scene::Handle stip = spel.Beeld().CijferSchijf()[d];
    ASSERT_NE(stip, scene::kNone) << d;
    EXPECT_EQ(g().Parent(stip), spel.Beeld().DeSchijven()[d]);
    // Disc d holds d - 1, so disc 1 must read "0" and disc 6 "5".
    EXPECT_EQ(g().LabelText(g().FindLabel(stip)), std::string(1, static_cast<char>('0' + d - 1)));
  }
  EXPECT_EQ(spel.Beeld().CijferSchijf()[7], scene::kNone) << "value 6";
  EXPECT_EQ(spel.Beeld().CijferSchijf()[8], scene::kNone) << "blank";
  EXPECT_EQ(spel.Beeld().CijferSchijf()[0], scene::kNone);
}

}  // namespace
