/*
 * Works out how much of a full-screen background needs drawing, and whether it hides all the rest.
 * Both public functions turn the batch's single instance into a world-space plane and test it
 * against the rays through the view's corners. One then asks whether every other non-empty batch
 * lies wholly behind that plane, the other projects their bounds to the screen. Bounds are
 * generous throughout, so a doubtful case costs extra drawing rather than a missing piece. A
 * root's local transform is taken as its world transform.
 */
#include "occlusion.h"

#include <algorithm>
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

// Reads one instance: position at 0 to 2, rotation at 3 to 6 with its last number passed first,
// scale at 7 to 9. Callers check the data's size beforehand.
Plane PlaneOf(const scene::SceneGraph& graph, const Batch& b) {
  const std::vector<float>& d = b.data;
  const scene::Quat rotation{d[6], d[3], d[4], d[5]};
  return {InWorld(graph, b.root, {d[0], d[1], d[2]}), graph.LocalRotation(b.root) * rotation,
          Scaled({d[7], d[8], d[9]}, graph.LocalScale(b.root))};
}

// Every ray from the camera through a corner of the view meets the plane's square.
bool FillsView(const Plane& plane, const View& view) {
  const scene::Vec3 normal = scene::Rotate(plane.rotation, scene::kUp);
  // Four corners are enough: the square is convex, so rays between them meet it too.
  for (const scene::Vec2 corner : {scene::Vec2{0, 0}, {view.width, 0}, {0, view.height}, {view.width, view.height}}) {
    const scene::Vec3 dir = view.RayDirection(corner);
    const float towards = scene::Dot(dir, normal);
    // The ray runs along the plane or meets it from the back.
    if (towards >= 0) return false;
    // With the camera 10 in front of the plane and a unit ray straight at it, this is -10 / -1 =
    // 10; zero or less puts the plane behind the camera.
    const float t = scene::Dot(plane.point - view.camera.position, normal) / towards;
    if (t <= 0) return false;
    // Turned back into the plane's own axes, where the square's edges lie along x and z.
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
  // The largest of the three scales keeps the sphere big enough when the root is stretched
  // unevenly.
  const float radius = b.radius * std::fmax(std::fabs(s.x), std::fmax(std::fabs(s.y), std::fabs(s.z)));
  // A centre 3 behind the plane with radius 2 gives -1 and is hidden; with radius 3 it gives 0 and
  // counts as still showing.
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
      // Empty batches draw nothing, so they cannot spoil the cover; with no others at all the
      // background still counts as hiding.
      if (j != i && !batches[j].data.empty()) hides = Behind(graph, batches[j], plane);
    }
    if (hides) return static_cast<int>(i);
  }
  return -1;
}

std::optional<PixelBox> BackgroundBox(const scene::SceneGraph& graph, const std::vector<Batch>& batches,
                                      std::size_t background, const View& view, int pixel_width, int pixel_height) {
  const Batch& b = batches[background];
  if (b.shape != scene::Shape::Background || b.data.size() != kInstanceFloats || !FillsView(PlaneOf(graph, b), view)) {
    return std::nullopt;
  }
  // The corners of every other batch's bounding cube, in CSS pixels; one behind the camera
  // could land anywhere.
  float left = view.width, right = 0, bottom = view.height, top = 0;
  // The box starts inside out and the first projected corner turns it the right way.
  for (std::size_t j = 0; j < batches.size(); ++j) {
    const Batch& other = batches[j];
    if (j == background || other.data.empty()) continue;
    const scene::Vec3 s = graph.LocalScale(other.root);
    const float radius = other.radius * std::fmax(std::fabs(s.x), std::fmax(std::fabs(s.y), std::fabs(s.z)));
    const scene::Vec3 centre = InWorld(graph, other.root, other.centre);
    for (int corner = 0; corner < 8; ++corner) {
      // Each bit of the number picks the sign on one axis: 5 is +x, -y, +z.
      const scene::Vec3 at = centre + scene::Vec3{corner & 1 ? radius : -radius, corner & 2 ? radius : -radius,
                                                  corner & 4 ? radius : -radius};
      const scene::Vec2 p = view.ToPixel(at);
      // This pair is taken as a point behind the camera; only the whole buffer is sure to cover
      // such a batch.
      if (p.x == -1 && p.y == -1) return PixelBox{0, 0, pixel_width, pixel_height};
      left = std::fmin(left, p.x);
      right = std::fmax(right, p.x);
      bottom = std::fmin(bottom, p.y);
      top = std::fmax(top, p.y);
    }
  }
  // Still inside out, so no other batch has anything to draw: an empty box, unlike the nullopt for
  // an unsuitable background.
  if (right < left || top < bottom) return PixelBox{};
  // Whole pixels of the drawing buffer, one more all round.
  const float to_pixels = static_cast<float>(pixel_width) / view.width;
  // With a 400 pixel view on an 800 pixel buffer, left 10.3 becomes 20.6, then 20, then 19. The
  // width's ratio serves the height as well, so both must be scaled alike.
  const int x0 = std::clamp(static_cast<int>(std::floor(left * to_pixels)) - 1, 0, pixel_width);
  const int x1 = std::clamp(static_cast<int>(std::ceil(right * to_pixels)) + 1, 0, pixel_width);
  const int y0 = std::clamp(static_cast<int>(std::floor(bottom * to_pixels)) - 1, 0, pixel_height);
  const int y1 = std::clamp(static_cast<int>(std::ceil(top * to_pixels)) + 1, 0, pixel_height);
  return PixelBox{x0, y0, x1 - x0, y1 - y0};
}
