#pragma once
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

}  // namespace scene
