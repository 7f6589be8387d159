#pragma once
#include <array>

// The fixed construction on the icosahedron that numbers the discs: 180 small triangles,
// each with three corner points, and the walk coordinates of the 92 corner points.
// Points carry the disc number that sits on them (181..272).

struct KleinDriehoek {
  int Hoek1 = 0;  // an edge point
  int Hoek2 = 0;  // the group's centre: a face centre or an icosahedron corner
  int Hoek3 = 0;  // the ring neighbour of corner 1
};

struct Plek3 {
  float x = 0, y = 0, z = 0;
};

// Index 1..180; index 0 is unused.
const std::array<KleinDriehoek, 181>& KleineDriehoeken();

// Walk coordinates of point discs 181..272 in single precision, as the disc walk
// computes them from p, w, v, c5 and d5; index 0..180 unused.
const std::array<Plek3, 273>& WandelCoordinaten();

inline bool IsEersteVanGroep(int driehoek) {
  return driehoek <= 120 ? (driehoek - 1) % 6 == 0 : (driehoek - 121) % 5 == 0;
}
