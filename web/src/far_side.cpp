#include "far_side.h"

#include <algorithm>
#include <cmath>

namespace {

bool Culled(scene::Shape shape) {
  return shape == scene::Shape::Disc || shape == scene::Shape::NumberMarker || shape == scene::Shape::Rod ||
         shape == scene::Shape::Bullet;
}

scene::Vec3 At(const std::vector<float>& data, std::size_t i) { return {data[i], data[i + 1], data[i + 2]}; }

}  // namespace

FarSide::Body FarSide::BodyOf(const std::vector<Batch>& batches, scene::Handle root) {
  for (std::size_t i = 0; i < batches.size(); ++i) {
    const Batch& b = batches[i];
    if (b.root != root || b.shape != scene::Shape::BallBody || b.data.size() != kInstanceFloats) continue;
    const float sx = b.data[7], sy = b.data[8], sz = b.data[9];
    // The unit sphere turned any way stays a sphere only when scaled alike along its axes.
    if (sx != sy || sy != sz || sx <= 0) return {};
    return {static_cast<int>(i), At(b.data, 0), sx};
  }
  return {};
}

void FarSide::Prepare(const std::vector<Batch>& batches) {
  tables_.resize(batches.size());
  for (std::size_t i = 0; i < batches.size(); ++i) {
    const Batch& b = batches[i];
    Table& table = tables_[i];
    table.instances.clear();
    table.body = Culled(b.shape) ? BodyOf(batches, b.root) : Body{};
    if (table.body.batch < 0) continue;
    const float r = table.body.radius;
    for (std::size_t k = 0; k + kInstanceFloats <= b.data.size(); k += kInstanceFloats) {
      Reach& seen = table.instances.emplace_back();
      const scene::Vec3 out = At(b.data, k) - table.body.centre;
      const float distance = scene::Length(out);
      if (distance <= 0) continue;  // at the centre: always drawn
      seen.direction = out * (1 / distance);
      // Every culled shape lies within the unit cube; its corners, placed, bound how far the
      // instance reaches around the centre and how high it stands over the body.
      const scene::Quat turn{b.data[k + 6], b.data[k + 3], b.data[k + 4], b.data[k + 5]};
      float spread = 0, highest = 0;
      for (int corner = 0; corner < 8; ++corner) {
        const scene::Vec3 unit{corner & 1 ? 1.0F : -1.0F, corner & 2 ? 1.0F : -1.0F, corner & 4 ? 1.0F : -1.0F};
        const scene::Vec3 at =
            out + scene::Rotate(turn, {unit.x * b.data[k + 7], unit.y * b.data[k + 8], unit.z * b.data[k + 9]});
        const float height = scene::Length(at);
        if (height <= 0) continue;
        spread = std::max(spread, std::acos(std::clamp(scene::Dot(at, seen.direction) / height, -1.0F, 1.0F)));
        highest = std::max(highest, height);
      }
      // From the highest corner one sees acos(r / height) over the horizon.
      seen.past = std::min(kHalfTurn, spread + std::acos(std::min(1.0F, r / highest)));
      seen.cos_past = std::cos(seen.past);
      seen.sin_past = std::sin(seen.past);
    }
  }
}

bool FarSide::Cull(const scene::SceneGraph& graph, const std::vector<Batch>& batches, std::size_t i, const View& view,
                   std::vector<bool>& seen) const {
  if (i >= tables_.size() || tables_[i].body.batch < 0) return false;
  const Table& table = tables_[i];
  const Batch& b = batches[i];
  const Batch& body = batches[static_cast<std::size_t>(table.body.batch)];
  if (body.material < 0 || static_cast<std::size_t>(body.material) >= graph.MaterialCount() ||
      graph.GetMaterial(body.material).colour.a <= 0) {
    return false;  // an undrawn body hides nothing
  }
  // The camera in the root's space, as seen from the body's centre.
  const scene::Vec3 s = graph.LocalScale(b.root);
  if (s.x != s.y || s.y != s.z || s.x <= 0) return false;
  const scene::Vec3 camera =
      scene::Rotate(scene::Conjugate(graph.LocalRotation(b.root)), view.camera.position - graph.LocalPosition(b.root)) *
          (1 / s.x) -
      table.body.centre;
  const float distance = scene::Length(camera);
  if (distance <= table.body.radius) return false;
  const scene::Vec3 towards = camera * (1 / distance);
  // The horizon lies acos(r / d) from the direction of the camera.
  const float cos_horizon = table.body.radius / distance;
  const float sin_horizon = std::sqrt(1 - cos_horizon * cos_horizon);
  const float horizon = std::acos(cos_horizon);
  seen.resize(table.instances.size());
  for (std::size_t n = 0; n < table.instances.size(); ++n) {
    const Reach& r = table.instances[n];
    const float cos_limit = cos_horizon * r.cos_past - sin_horizon * r.sin_past;
    // Past a half turn every direction is within reach.
    seen[n] = horizon + r.past >= kHalfTurn || scene::Dot(r.direction, towards) > cos_limit;
  }
  return true;
}
