#pragma once
#include <array>

#include "scene/camera.h"

// How the camera maps the world onto the canvas. Pixels are CSS pixels from the canvas's
// lower left corner (y up), the unit of touches and presses.
struct View {
  float width = 1;   // CSS pixels
  float height = 1;  // CSS pixels
  scene::Camera camera;

  static constexpr float kNear = 0.5F;
  static constexpr float kFar = 200.0F;

  // Column-major, for the shaders.
  std::array<float, 16> ViewProjection() const;
  // The unit direction of the ray from the camera's position through a pixel.
  scene::Vec3 RayDirection(scene::Vec2 pixel) const;
  // Where a world point lands, in pixels; behind the camera gives {-1, -1}.
  scene::Vec2 ToPixel(scene::Vec3 world) const;
};
