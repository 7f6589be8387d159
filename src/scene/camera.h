#pragma once
#include <algorithm>
#include <cmath>

#include "scene/math.h"

namespace scene {

// The main camera: it looks along its forward axis (local -z); the screen's up and right
// are its up (+y) and right (+x) axes. Field of view is the vertical opening in degrees.
struct Camera {
  Vec3 position{0, 0, 10};
  Quat rotation{};
  float field_of_view = 60;

  Vec3 Up() const { return Rotate(rotation, kUp); }
  Vec3 Right() const { return Rotate(rotation, kRight); }
  Vec3 Forward() const { return Rotate(rotation, kForward); }
};

// How far from the centre of a sphere of `radius` the camera stands for the sphere's outline
// to span `share` of the view's shorter side, at a vertical field of view of `field_of_view`
// degrees on a view `aspect` (width over height) wide. The outline is the circle of the
// sphere's tangent rays, so it spans a little more than the radius alone would say.
inline float FramingDistance(float radius, float share, float field_of_view, float aspect) {
  constexpr float kPi = 3.14159265F;
  const float half_shorter_side = std::tan(field_of_view * kPi / 360.0F) * std::min(aspect, 1.0F);
  const float outline = share * half_shorter_side;  // the outline's radius one unit ahead
  return radius * std::sqrt(1 + 1 / (outline * outline));
}

}  // namespace scene
