#include "occlusion.h"

#include <cmath>

namespace {

struct Plane {
  scene::Vec3 point;
  scene::Quat rotation;  // its normal is the rotated +y
  scene::Vec3 scale;
};

scene::Vec3 Scaled(scene::Vec3 v, scene::Vec3 s) { return {v.x * s.x, v.y * s.y, v.z * s.z}; }

// Where a root-space point lies in the world.
scene::Vec3 InWorld(const scene::SceneGraph& graph, scene::Handle root, scene::Vec3 p) {
  return graph.LocalPosition(root) + scene::Rotate(graph.LocalRotation(root), Scaled(p, graph.LocalScale(root)));
}

Plane PlaneOf(const scene::SceneGraph& graph, const Batch& b) {
  const std::vector<float>& d = b.data;
  const scene::Quat rotation{d[6], d[3], d[4], d[5]};
  return {InWorld(graph, b.root, {d[0], d[1], d[2]}), graph.LocalRotation(b.root) * rotation,
          Scaled({d[7], d[8], d[9]}, graph.LocalScale(b.root))};
}

// Every ray from the camera through a corner of the view meets the plane's square.
bool FillsView(const Plane& plane, const View& view) {
  const scene::Vec3 normal = scene::Rotate(plane.rotation, scene::kUp);
  for (const scene::Vec2 corner : {scene::Vec2{0, 0}, {view.width, 0}, {0, view.height}, {view.width, view.height}}) {
    const scene::Vec3 dir = view.RayDirection(corner);
    const float towards = scene::Dot(dir, normal);
    if (towards >= 0) return false;
    const float t = scene::Dot(plane.point - view.camera.position, normal) / towards;
    if (t <= 0) return false;
    const scene::Vec3 hit = scene::Rotate(scene::Conjugate(plane.rotation), view.camera.position + dir * t - plane.point);
    if (std::fabs(hit.x) > kBackgroundHalfSize * plane.scale.x || std::fabs(hit.z) > kBackgroundHalfSize * plane.scale.z) {
      return false;
    }
  }
  return true;
}

bool Behind(const scene::SceneGraph& graph, const Batch& b, const Plane& plane) {
  const scene::Vec3 normal = scene::Rotate(plane.rotation, scene::kUp);
  const scene::Vec3 s = graph.LocalScale(b.root);
  const float radius = b.radius * std::fmax(std::fabs(s.x), std::fmax(std::fabs(s.y), std::fabs(s.z)));
  return scene::Dot(InWorld(graph, b.root, b.centre) - plane.point, normal) + radius < 0;
}

}  // namespace

int HidingBackground(const scene::SceneGraph& graph, const std::vector<Batch>& batches, const View& view) {
  for (std::size_t i = 0; i < batches.size(); ++i) {
    const Batch& b = batches[i];
    if (b.shape != scene::Shape::Background || b.data.size() != kInstanceFloats) continue;
    const Plane plane = PlaneOf(graph, b);
    if (!FillsView(plane, view)) continue;
    bool hides = true;
    for (std::size_t j = 0; j < batches.size() && hides; ++j) {
      if (j != i && !batches[j].data.empty()) hides = Behind(graph, batches[j], plane);
    }
    if (hides) return static_cast<int>(i);
  }
  return -1;
}
