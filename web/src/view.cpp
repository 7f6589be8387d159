/*
 * Converts between world space and the canvas, using one camera model throughout: the camera looks
 * along its local negative z axis, and its field of view spans the canvas height, with the width
 * following from the aspect ratio. The matrix feeds the shaders, while RayDirection and ToPixel
 * undo each other for points in front of the camera, so a change to the projection has to be made
 * in all three.
 */
#include "view.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265F;

// Half the angle in radians, hence 360 and not 180: a field of view of 90 degrees gives tan(45°) =
// 1.
float TanHalfOpening(const scene::Camera& camera) { return std::tan(camera.field_of_view * kPi / 360.0F); }

}  // namespace

std::array<float, 16> View::ViewProjection() const {
  // The view turns the world by the camera's inverse rotation about its position.
  const scene::Quat inverse = scene::Conjugate(camera.rotation);
  const scene::Vec3 x = scene::Rotate(inverse, scene::kRight);
  const scene::Vec3 y = scene::Rotate(inverse, scene::kUp);
  const scene::Vec3 z = scene::Rotate(inverse, {0, 0, 1});
  const scene::Vec3 p = camera.position;
  const std::array<float, 16> view = {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0,
                                      -(x.x * p.x + y.x * p.y + z.x * p.z),
                                      -(x.y * p.x + y.y * p.y + z.y * p.z),
                                      -(x.z * p.x + y.z * p.y + z.z * p.z), 1};
  const float t = TanHalfOpening(camera);
  const float aspect = width / height;
  const std::array<float, 16> projection = {1 / (t * aspect), 0, 0, 0, 0, 1 / t, 0, 0, 0, 0,
                                            (kFar + kNear) / (kNear - kFar), -1, 0, 0,
                                            2 * kFar * kNear / (kNear - kFar), 0};
  std::array<float, 16> result{};
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      float sum = 0;
      // Projection times view, both column-major, so a point is moved into camera space first.
      for (int k = 0; k < 4; ++k) sum += projection[k * 4 + r] * view[c * 4 + k];
      result[c * 4 + r] = sum;
    }
  }
  return result;
}

scene::Vec3 View::RayDirection(scene::Vec2 pixel) const {
  const float t = TanHalfOpening(camera);
  // Maps 0..width to -1..1: pixel 300 of 400 gives 0.5.
  const float nx = 2 * pixel.x / width - 1;
  const float ny = 2 * pixel.y / height - 1;
  const scene::Vec3 local{nx * t * width / height, ny * t, -1};
  return scene::Normalized(scene::Rotate(camera.rotation, local));
}

scene::Vec2 View::ToPixel(scene::Vec3 world) const {
  const scene::Vec3 d = scene::Rotate(scene::Conjugate(camera.rotation), world - camera.position);
  // At z = 0 the divisions below would divide by zero, and behind the camera they would give a
  // mirrored point.
  if (d.z >= 0) return {-1, -1};
  const float t = TanHalfOpening(camera);
  const float nx = d.x / (-d.z * t * width / height);
  const float ny = d.y / (-d.z * t);
  return {(nx + 1) * width / 2, (ny + 1) * height / 2};
}
