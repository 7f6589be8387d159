#include "picking.h"

#include <cmath>
#include <limits>

namespace {

struct Hit {
  float entry;     // distance along the ray to the sphere's near side
  float miss_sq;   // squared distance of the sphere's centre from the ray
};

// A ray from `origin` along unit `dir` against a sphere; entry < 0 means no hit in front.
Hit Intersect(scene::Vec3 origin, scene::Vec3 dir, scene::Vec3 centre, float radius) {
  const scene::Vec3 to_centre = centre - origin;
  const float along = scene::Dot(to_centre, dir);
  const float miss_sq = scene::Dot(to_centre, to_centre) - along * along;
  const float radius_sq = radius * radius;
  if (miss_sq > radius_sq) return {-1, miss_sq};
  return {along - std::sqrt(radius_sq - miss_sq), miss_sq};
}

}  // namespace

scene::Handle PressTargetAt(const scene::SceneGraph& graph, const View& view, scene::Vec2 pixel) {
  const scene::Vec3 origin = view.camera.position;
  const scene::Vec3 dir = view.RayDirection(pixel);

  float wall = std::numeric_limits<float>::max();
  for (std::int32_t i = 0; i < graph.Capacity(); ++i) {
    const scene::Handle h = graph.At(i);
    if (graph.ShapeOf(h) != scene::Shape::BallBody || !graph.Visible(h)) continue;
    const Hit hit = Intersect(origin, dir, graph.WorldPosition(h), graph.WorldScale(h).x);
    if (hit.entry >= 0 && hit.entry < wall) wall = hit.entry;
  }

  scene::Handle best = scene::kNone;
  float best_miss = std::numeric_limits<float>::max();
  for (std::int32_t i = 0; i < graph.Capacity(); ++i) {
    const scene::Handle h = graph.At(i);
    if (graph.ShapeOf(h) != scene::Shape::PressTarget || !graph.Visible(h)) continue;
    const Hit hit = Intersect(origin, dir, graph.WorldPosition(h), graph.WorldScale(h).x);
    if (hit.entry < 0 || hit.entry > wall || hit.miss_sq >= best_miss) continue;
    best = h;
    best_miss = hit.miss_sq;
  }
  return best;
}
