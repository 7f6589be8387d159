#pragma once
#include <cstdint>
#include <vector>

// Unit shapes of the scene, as indexed triangles with outward normals (counter-clockwise seen
// from outside). Each vertex is x, y, z, nx, ny, nz.
struct Mesh {
  std::vector<float> vertices;
  std::vector<std::uint16_t> indices;
};

// Radius 1 about the origin.
Mesh MakeSphere(int segments, int rings);
// Radius 1, from y = -1 to y = 1, closed at both ends, at the top (y = 1) only or at neither.
enum class Ends { Both, Top, None };
Mesh MakeCylinder(int segments, Ends ends);
// The square from -half_size to half_size in x and z, facing +y.
Mesh MakePlane(float half_size);
