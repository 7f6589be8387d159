#include "scene/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct ViewSize {
  const char* name;
  float width, height;  // CSS pixels
};

// The share of one of the view's middle lines, across (or up) the view, whose camera rays hit
// a sphere at the centre of the view: one ray cast per pixel.
float ShareHit(float distance, float radius, float field_of_view, ViewSize v, bool across) {
  const float t = std::tan(field_of_view * 3.14159265F / 360.0F);
  const float pixels = across ? v.width : v.height;
  const float half_opening = across ? t * v.width / v.height : t;
  int hits = 0;
  for (int p = 0; p < static_cast<int>(pixels); ++p) {
    const float n = (2 * (static_cast<float>(p) + 0.5F) / pixels - 1) * half_opening;
    // How close the ray along (n, 0, -1) passes the centre, `distance` ahead of the camera.
    const float closest = distance * std::fabs(n) / std::sqrt(1 + n * n);
    hits += closest < radius ? 1 : 0;
  }
  return static_cast<float>(hits) / pixels;
}

class Framing : public testing::TestWithParam<ViewSize> {};

TEST_P(Framing, TheSphereSpansTheShareOfTheShorterSideAndFitsTheLongerOne) {
  const ViewSize v = GetParam();
  const float distance = scene::FramingDistance(5, 0.85F, 50, v.width / v.height);
  const bool portrait = v.width < v.height;
  EXPECT_NEAR(ShareHit(distance, 5, 50, v, portrait), 0.85F, 0.005F);
  const float shorter_over_longer = std::fmin(v.width, v.height) / std::fmax(v.width, v.height);
  EXPECT_NEAR(ShareHit(distance, 5, 50, v, !portrait), 0.85F * shorter_over_longer, 0.005F);
}

INSTANTIATE_TEST_SUITE_P(Camera, Framing,
                         testing::Values(ViewSize{"PortraitPhone", 390, 844}, ViewSize{"LandscapePhone", 844, 390},
                                         ViewSize{"Desktop", 1280, 800}, ViewSize{"Square", 600, 600}),
                         [](const testing::TestParamInfo<ViewSize>& g) { return std::string(g.param.name); });

}  // namespace
