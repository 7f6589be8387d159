#include "play/cursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/topologie.h"
#include "lib/spel_op_bal.h"

namespace {

constexpr float kPi = 3.14159265F;

// The game's own camera: above the ball, looking down, the screen's up along the world's -z.
scene::Camera SpelCamera(float opening = 50) {
  scene::Camera camera;
  camera.position = {0, 14, 0};
  camera.rotation = scene::LookRotation({0, -1, 0}, {0, 0, -1});
  camera.field_of_view = opening;
  return camera;
}

bool DeeltSchijf(int a, int b) {
  const auto& s = DeTopologie().LijnSchijven;
  return s[a][0] == s[b][0] || s[a][0] == s[b][1] || s[a][1] == s[b][0] || s[a][1] == s[b][1];
}

float AfwijkingOpScherm(const CursorZicht& zicht, int van, int naar, scene::Vec2 richting) {
  const scene::Vec2 a = OpScherm(zicht, LijnMidden(van));
  const scene::Vec2 b = OpScherm(zicht, LijnMidden(naar));
  const float dx = b.x - a.x, dy = b.y - a.y;
  return std::acos((dx * richting.x + dy * richting.y) / std::hypot(dx, dy)) * 180 / kPi;
}

TEST(Cursor, MidpointsAreWhereTheBuildPutsTheLines) {
  SpelOpBal spel;
  spel.StartEnBouw();
  for (int n = 1; n <= AantalStrepen; ++n) {
    const scene::Vec3 gebouwd = spel.platform.scene.WorldPosition(spel.Stuk(n, 3));
    EXPECT_LT(scene::Length(gebouwd - LijnMidden(n)), 1e-4F) << n;
  }
}

struct Zicht {
  const char* naam;
  scene::Quat bal;
};

const std::vector<Zicht> kZichten = {
    {"as built", {}},
    {"a quarter turn about x", scene::AxisAngle({1, 0, 0}, 90)},
    {"an odd turn", scene::AxisAngle(scene::Normalized(scene::Vec3{0.3F, 1, -0.6F}), 137)},
    {"a pentagon's line in front", scene::FromTo(LijnMidden(DeTopologie().HoekStreepArray[1][0]), {0, 1, 0})},
};

// From the line in the middle of each view, every arrow goes to a line beside it that lies in
// the arrow's direction on the screen, and the opposite arrows go to opposite sides.
TEST(Cursor, ArrowsGoToTheLineBesideInTheirDirection) {
  const scene::Vec2 richting[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  const Pijl pijlen[] = {Pijl::Op, Pijl::Neer, Pijl::Links, Pijl::Rechts};
  for (const Zicht& z : kZichten) {
    for (int start : {1, 2, 100, 333, 555, 810}) {
      CursorZicht zicht{CursorInBeeld(z.bal, start, SpelCamera()), SpelCamera()};
      int naar[4];
      for (int k = 0; k < 4; ++k) {
        naar[k] = CursorStap(start, pijlen[k], zicht);
        ASSERT_NE(naar[k], start) << z.naam << " line " << start << " arrow " << k;
        EXPECT_TRUE(DeeltSchijf(start, naar[k])) << z.naam << " line " << start << " arrow " << k;
        // A hexagon's lines lie every 60 degrees around it, so one is always within 30.
        EXPECT_LE(AfwijkingOpScherm(zicht, start, naar[k], richting[k]), 35) << z.naam << " line " << start << " arrow " << k;
      }
      EXPECT_NE(naar[0], naar[1]);
      EXPECT_NE(naar[2], naar[3]);
    }
  }
}

// Fixed moves on two views. At the view the game starts in, line 3 (discs 1 and 7) is the
// top of the ball and the middle of the screen; the screen's up is the world's -z, its right
// the world's +x. Centred on line 575 (disc 121 and pentagon 261) the pentagon's other lines
// lie up and to the right.
TEST(Cursor, MovesOnFixedViews) {
  const scene::Camera camera = SpelCamera();
  const CursorZicht begin{{}, camera};
  const CursorZicht vijfhoek{CursorInBeeld({}, 575, camera), camera};
  struct Geval {
    const CursorZicht* zicht;
    int van;
    Pijl pijl;
    int naar;
  };
  const Geval gevallen[] = {
      {&begin, 3, Pijl::Op, 35},        // to disc 7's far side (7, 242)
      {&begin, 3, Pijl::Neer, 6},       // to disc 1's far side (1, 241)
      {&begin, 3, Pijl::Links, 5},      // (1, 186), a little down as well
      {&begin, 3, Pijl::Rechts, 4},     // (1, 185)
      {&begin, 35, Pijl::Neer, 3},
      {&vijfhoek, 575, Pijl::Op, 590},  // (125, 261)
      {&vijfhoek, 575, Pijl::Neer, 571},
      {&vijfhoek, 575, Pijl::Links, 572},
      {&vijfhoek, 575, Pijl::Rechts, 579},  // (122, 261)
  };
  for (const Geval& g : gevallen) {
    EXPECT_EQ(CursorStap(g.van, g.pijl, *g.zicht), g.naar) << g.van << " arrow " << static_cast<int>(g.pijl);
  }
}

// How far apart two turns of the ball are, in degrees.
float Verschil(scene::Quat a, scene::Quat b) {
  const float dot = std::min(1.0F, std::abs(a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z));
  return 2 * std::acos(dot) * 180 / kPi;
}

// With the ball turning after every arrow so the cursor stands in the middle, from every line
// every other line is reached by arrows, from each starting view (the zoom only scales the
// picture, so it leaves every arrow's line as it is).
// A line counts as reached once some sequence of arrows brings the cursor there. Where the
// cursor goes next depends on how the ball stands, so the search goes on from a line with each
// of the first few clearly different ways the ball stood when a sequence reached it.
TEST(Cursor, EveryLineReachesEveryLineByArrows) {
  constexpr std::size_t kStanden = 2;
  struct Stand {
    int lijn;
    scene::Quat bal;
  };
  for (const Zicht& z : kZichten) {
    {
      const scene::Camera camera = SpelCamera();
      for (int start = 1; start <= AantalStrepen; ++start) {
        std::vector<std::vector<scene::Quat>> gezien(811);
        std::vector<Stand> rij{{start, CursorInBeeld(z.bal, start, camera)}};
        gezien[start].push_back(rij[0].bal);
        int bereikt = 1;
        for (std::size_t i = 0; i < rij.size() && bereikt < AantalStrepen; ++i) {
          const Stand nu = rij[i];
          for (Pijl pijl : {Pijl::Op, Pijl::Neer, Pijl::Links, Pijl::Rechts}) {
            const int naar = CursorStap(nu.lijn, pijl, {nu.bal, camera});
            const scene::Quat bal = CursorInBeeld(nu.bal, naar, camera);
            auto& standen = gezien[naar];
            if (standen.size() >= kStanden) continue;
            const bool nieuw = std::none_of(standen.begin(), standen.end(), [&](scene::Quat q) { return Verschil(q, bal) < 10; });
            if (!nieuw) continue;
            bereikt += standen.empty() ? 1 : 0;
            standen.push_back(bal);
            rij.push_back({naar, bal});
          }
        }
        EXPECT_EQ(bereikt, AantalStrepen) << z.naam << " from line " << start;
      }
    }
  }
}

TEST(Cursor, TheTurnBringsTheLineToTheMiddle) {
  const scene::Camera camera = SpelCamera();
  for (const Zicht& z : kZichten) {
    for (int lijn : {1, 400, 810}) {
      const scene::Vec2 midden = OpScherm({CursorInBeeld(z.bal, lijn, camera), camera}, LijnMidden(lijn));
      EXPECT_NEAR(midden.x, 0, 1e-4F) << z.naam << " " << lijn;
      EXPECT_NEAR(midden.y, 0, 1e-4F) << z.naam << " " << lijn;
    }
  }
  // Already in the middle: no turn.
  const scene::Quat bal = CursorInBeeld({}, 400, camera);
  const scene::Quat weer = CursorInBeeld(bal, 400, camera);
  EXPECT_NEAR(std::abs(bal.w * weer.w + bal.x * weer.x + bal.y * weer.y + bal.z * weer.z), 1, 1e-5F);
}

// Disc 1's and disc 3's numbers on an otherwise blank board.
struct OpenCijfers : ::testing::Test {
  void SetUp() override {
    bord.SchijfWaarden.fill(BlancoSchijf);
    bord.SchijfWaarden[0] = 0;
    bord.SchijfWaarden[1] = 2;
    bord.SchijfWaarden[3] = 0;
    bord.SchijfWaarden[200] = 1;
  }
  void Dik(int schijf, int k) {
    for (int i = 0; i < k; ++i) bord.SpeelWaarden[DeTopologie().SchijfStreepArray[schijf][i]] = LijnStand::Dik;
  }
  BordStand bord;
};

TEST_F(OpenCijfers, ForwardAndBackAroundTheDiscs) {
  // Disc 3 shows 0 with no thick line: done from the start.
  EXPECT_EQ(VolgendOpenCijfer(bord, 1, true), 200);
  EXPECT_EQ(VolgendOpenCijfer(bord, 200, true), 1);
  EXPECT_EQ(VolgendOpenCijfer(bord, 1, false), 200);
  EXPECT_EQ(VolgendOpenCijfer(bord, 100, false), 1);
  Dik(200, 1);
  EXPECT_EQ(VolgendOpenCijfer(bord, 1, true), 1);
  Dik(1, 2);
  EXPECT_EQ(VolgendOpenCijfer(bord, 1, true), 0);
  // Too many is not done.
  Dik(1, 3);
  EXPECT_EQ(DikkeLijnen(bord, 1), 3);
  EXPECT_EQ(VolgendOpenCijfer(bord, 50, false), 1);
}

TEST_F(OpenCijfers, TheCursorTakesADiscsFirstThinLine) {
  const auto& lijnen = DeTopologie().SchijfStreepArray[1];
  EXPECT_EQ(CursorLijnVan(bord, 1), lijnen[0]);
  Dik(1, 2);
  EXPECT_EQ(CursorLijnVan(bord, 1), lijnen[2]);
  for (int lijn : lijnen) bord.SpeelWaarden[lijn] = LijnStand::Punt;
  EXPECT_EQ(CursorLijnVan(bord, 1), lijnen[0]);
}

}  // namespace
