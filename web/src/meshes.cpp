/*
 * Builds the unit shapes by appending corners and triangles through one small helper that writes
 * straight into the mesh being returned. Corners go in first, and the index each one gets back is
 * what the triangles are made of. The helper settles the winding from the normals, so the shape
 * functions may list corners in either direction. Indices have 16 bits, so segment and ring counts
 * must keep a mesh within 65,536 vertices.
 */
#include "meshes.h"

#include <cmath>

#include "scene/math.h"

namespace {

constexpr float kPi = 3.14159265F;

class Builder {
 public:
  explicit Builder(Mesh& mesh) : mesh_(mesh) {}

  std::uint16_t Vertex(scene::Vec3 p, scene::Vec3 n) {
    mesh_.vertices.insert(mesh_.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    // Six floats make a vertex, so after the third one 18 / 6 - 1 gives index 2.
    return static_cast<std::uint16_t>(mesh_.vertices.size() / 6 - 1);
  }

  // Wound so that the face turns the way its corners' normals point.
  void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    const scene::Vec3 pa = At(a), pb = At(b), pc = At(c);
    const scene::Vec3 normal = NormalAt(a) + NormalAt(b) + NormalAt(c);
    // A negative product means the corners run clockwise seen from outside. In MakePlane(1) the
    // first triangle's cross product is (0, -4, 0) against normals summing to (0, 3, 0), which
    // gives -12, so b and c change places.
    if (scene::Dot(scene::Cross(pb - pa, pc - pa), normal) < 0) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }

  // Split along the diagonal from a to c, so the corners must follow the outline in order, either
  // way round.
  void Quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

 private:
  scene::Vec3 At(std::uint16_t i) const { return {V(i, 0), V(i, 1), V(i, 2)}; }
  scene::Vec3 NormalAt(std::uint16_t i) const { return {V(i, 3), V(i, 4), V(i, 5)}; }
  float V(std::uint16_t i, int k) const { return mesh_.vertices[std::size_t{i} * 6 + static_cast<std::size_t>(k)]; }

  Mesh& mesh_;
};

scene::Vec3 Around(int segment, int segments, float y, float radius) {
  const float a = 2 * kPi * static_cast<float>(segment) / static_cast<float>(segments);
  return {radius * std::cos(a), y, radius * std::sin(a)};
}

// A flat end of the unit cylinder at height y, facing away from the middle: a fan from one
// rim corner, which needs two triangles fewer than one from the centre.
void Cap(Builder& b, int segments, float y) {
  // Serves as a unit normal only because y is -1 or 1. The rim gets vertices of its own, as the
  // side's normals there point outwards instead.
  const scene::Vec3 n{0, y, 0};
  const std::uint16_t first = b.Vertex(Around(0, segments, y, 1), n);
  std::uint16_t last = b.Vertex(Around(1, segments, y, 1), n);
  for (int s = 2; s < segments; ++s) {
    const std::uint16_t rim = b.Vertex(Around(s, segments, y, 1), n);
    b.Triangle(first, last, rim);
    last = rim;
  }
}

}  // namespace

Mesh MakeSphere(int segments, int rings) {
  Mesh mesh;
  Builder b(mesh);
  for (int r = 0; r <= rings; ++r) {
    const float polar = kPi * static_cast<float>(r) / static_cast<float>(rings);
    // One column more than there are segments: the last lies on the first, so i + 1 below never
    // has to wrap round. 8 segments and 4 rings make 9 * 5 = 45 vertices.
    for (int s = 0; s <= segments; ++s) {
      const scene::Vec3 p = Around(s, segments, std::cos(polar), std::sin(polar));
      b.Vertex(p, p);
    }
  }
  const int row = segments + 1;
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const auto i = static_cast<std::uint16_t>(r * row + s);
      const auto below = static_cast<std::uint16_t>(i + row);
      // At a pole a whole row shares one point, so the first and last rings take one triangle per
      // segment instead of two: 8 segments and 4 rings give 48 triangles.
      if (r > 0) b.Triangle(i, static_cast<std::uint16_t>(i + 1), below);
      if (r < rings - 1) b.Triangle(static_cast<std::uint16_t>(i + 1), static_cast<std::uint16_t>(below + 1), below);
    }
  }
  return mesh;
}

Mesh MakeCylinder(int segments, Ends ends) {
  Mesh mesh;
  Builder b(mesh);
  for (int s = 0; s < segments; ++s) {
    const scene::Vec3 out = Around(s, segments, 0, 1);
    const scene::Vec3 next = Around(s + 1, segments, 0, 1);
    // The order in which the arguments are evaluated is open, so the vertices may be stored in any
    // order; Quad still gets each index in its proper place.
    b.Quad(b.Vertex({out.x, -1, out.z}, out), b.Vertex({next.x, -1, next.z}, next),
           b.Vertex({next.x, 1, next.z}, next), b.Vertex({out.x, 1, out.z}, out));
  }
  if (ends == Ends::Both) Cap(b, segments, -1);
  if (ends != Ends::None) Cap(b, segments, 1);
  return mesh;
}

Mesh MakePlane(float half_size) {
  Mesh mesh;
  Builder b(mesh);
  const scene::Vec3 up{0, 1, 0};
  b.Quad(b.Vertex({-half_size, 0, -half_size}, up), b.Vertex({half_size, 0, -half_size}, up),
         b.Vertex({half_size, 0, half_size}, up), b.Vertex({-half_size, 0, half_size}, up));
  return mesh;
}
