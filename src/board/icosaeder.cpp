/*
 * Derives the small triangles and the coordinates of their corner points from one table of 32
 * groups: 20 faces with six triangles each, then 12 icosahedron corners with five. An edge point
 * is named by the ordered pair a->b and lies nearer a; RandSchijf turns that pair into a disc
 * number, 181 to 240, and the group centres follow as 241 to 272. The Bouw constructor fills both
 * arrays once, at the first call of either accessor, and later calls only read them.
 */
#include "board/icosaeder.h"

namespace {

constexpr float p = 1.618034F;
// w stretches the face centres, and v with c5 and d5 the corners, to the length of an edge point
// 2a + b, about 4.956, so the points all lie on one sphere.
constexpr float w = 1.0929459F;
constexpr float v = 1.0646979F;
constexpr float c5 = 2.4472136F;
constexpr float d5 = 3.9596748F;

// Unit form K(a) of icosahedron corner 261 + i as multiples of (1, p): each coordinate is
// 0, +-1 or +-p; kept as {factor of 1, factor of p} pairs per axis.
struct UnitCoord {
  int one;
  int golden;
};
// Row 0 is corner 261, (1, p, 0), and row 11 is corner 272, (-p, 0, -1).
constexpr UnitCoord kUnit[12][3] = {
    {{1, 0}, {0, 1}, {0, 0}},  {{-1, 0}, {0, 1}, {0, 0}}, {{1, 0}, {0, -1}, {0, 0}},
    {{-1, 0}, {0, -1}, {0, 0}}, {{0, 0}, {1, 0}, {0, 1}},  {{0, 0}, {1, 0}, {0, -1}},
    {{0, 0}, {-1, 0}, {0, 1}}, {{0, 0}, {-1, 0}, {0, -1}}, {{0, 1}, {0, 0}, {1, 0}},
    {{0, -1}, {0, 0}, {1, 0}}, {{0, 1}, {0, 0}, {-1, 0}}, {{0, -1}, {0, 0}, {-1, 0}},
};

Plek3 K(int corner) {
  const UnitCoord* c = kUnit[corner - 261];
  auto axis = [](UnitCoord u) { return static_cast<float>(u.one) + static_cast<float>(u.golden) * p; };
  return {axis(c[0]), axis(c[1]), axis(c[2])};
}

// The icosahedron corner itself: 1 becomes c5 and p becomes d5, then scaled by v.
Plek3 CornerPoint(int corner) {
  const UnitCoord* c = kUnit[corner - 261];
  auto axis = [](UnitCoord u) {
    return v * (static_cast<float>(u.one) * c5 + static_cast<float>(u.golden) * d5);
  };
  return {axis(c[0]), axis(c[1]), axis(c[2])};
}

enum Richting { Next, Previous };

// One centre with the edge points around it in ring order, so that two neighbours in the ring and
// the centre form a triangle.
struct Groep {
  int face[3];   // face corners for groups 1..20; {corner, 0, 0} for groups 21..32
  int ring[6][2];
  int count;
  // Seen from outside, rings 1 and 2 run opposite ways round; taking the next point in one and the
  // previous in the other gives their triangles the same winding.
  Richting corner3;
};

// The group table: ring entries are edge points a->b.
constexpr Groep kGroepen[32] = {
    {{261, 262, 265}, {{262, 261}, {261, 262}, {261, 265}, {265, 261}, {265, 262}, {262, 265}}, 6, Next},
    {{261, 262, 266}, {{261, 262}, {261, 266}, {266, 261}, {266, 262}, {262, 266}, {262, 261}}, 6, Previous},
    {{263, 264, 267}, {{263, 264}, {263, 267}, {267, 263}, {267, 264}, {264, 267}, {264, 263}}, 6, Previous},
    {{263, 264, 268}, {{264, 263}, {263, 264}, {263, 268}, {268, 263}, {268, 264}, {264, 268}}, 6, Next},
    {{261, 269, 271}, {{271, 269}, {269, 271}, {269, 261}, {261, 269}, {261, 271}, {271, 261}}, 6, Next},
    {{263, 269, 271}, {{269, 271}, {269, 263}, {263, 269}, {263, 271}, {271, 263}, {271, 269}}, 6, Previous},
    {{262, 270, 272}, {{270, 272}, {270, 262}, {262, 270}, {262, 272}, {272, 262}, {272, 270}}, 6, Previous},
    {{264, 270, 272}, {{272, 270}, {270, 272}, {270, 264}, {264, 270}, {264, 272}, {272, 264}}, 6, Next},
    {{265, 267, 269}, {{267, 265}, {265, 267}, {265, 269}, {269, 265}, {269, 267}, {267, 269}}, 6, Next},
    {{265, 267, 270}, {{265, 267}, {265, 270}, {270, 265}, {270, 267}, {267, 270}, {267, 265}}, 6, Previous},
    {{266, 268, 271}, {{266, 268}, {266, 271}, {271, 266}, {271, 268}, {268, 271}, {268, 266}}, 6, Previous},
    {{266, 268, 272}, {{268, 266}, {266, 268}, {266, 272}, {272, 266}, {272, 268}, {268, 272}}, 6, Next},
    {{261, 265, 269}, {{265, 261}, {265, 269}, {269, 265}, {269, 261}, {261, 269}, {261, 265}}, 6, Previous},
    {{262, 265, 270}, {{262, 265}, {265, 262}, {265, 270}, {270, 265}, {270, 262}, {262, 270}}, 6, Next},
    {{261, 266, 271}, {{261, 266}, {266, 261}, {266, 271}, {271, 266}, {271, 261}, {261, 271}}, 6, Next},
    {{262, 266, 272}, {{266, 262}, {266, 272}, {272, 266}, {272, 262}, {262, 272}, {262, 266}}, 6, Previous},
    {{263, 267, 269}, {{263, 267}, {267, 263}, {267, 269}, {269, 267}, {269, 263}, {263, 269}}, 6, Next},
    {{264, 267, 270}, {{267, 264}, {267, 270}, {270, 267}, {270, 264}, {264, 270}, {264, 267}}, 6, Previous},
    {{263, 268, 271}, {{268, 263}, {268, 271}, {271, 268}, {271, 263}, {263, 271}, {263, 268}}, 6, Previous},
    {{264, 268, 272}, {{264, 268}, {268, 264}, {268, 272}, {272, 268}, {272, 264}, {264, 272}}, 6, Next},
    {{261, 0, 0}, {{261, 265}, {261, 269}, {261, 271}, {261, 266}, {261, 262}}, 5, Previous},
    {{262, 0, 0}, {{262, 261}, {262, 265}, {262, 270}, {262, 272}, {262, 266}}, 5, Next},
    {{263, 0, 0}, {{263, 264}, {263, 267}, {263, 269}, {263, 271}, {263, 268}}, 5, Next},
    {{264, 0, 0}, {{264, 267}, {264, 270}, {264, 272}, {264, 268}, {264, 263}}, 5, Previous},
    {{265, 0, 0}, {{265, 269}, {265, 261}, {265, 262}, {265, 270}, {265, 267}}, 5, Previous},
    {{266, 0, 0}, {{266, 268}, {266, 271}, {266, 261}, {266, 262}, {266, 272}}, 5, Next},
    {{267, 0, 0}, {{267, 265}, {267, 269}, {267, 263}, {267, 264}, {267, 270}}, 5, Next},
    {{268, 0, 0}, {{268, 271}, {268, 263}, {268, 264}, {268, 272}, {268, 266}}, 5, Previous},
    {{269, 0, 0}, {{269, 261}, {269, 265}, {269, 267}, {269, 263}, {269, 271}}, 5, Previous},
    {{270, 0, 0}, {{270, 272}, {270, 262}, {270, 265}, {270, 267}, {270, 264}}, 5, Next},
    {{271, 0, 0}, {{271, 269}, {271, 261}, {271, 266}, {271, 268}, {271, 263}}, 5, Next},
    {{272, 0, 0}, {{272, 262}, {272, 266}, {272, 268}, {272, 264}, {272, 270}}, 5, Previous},
};

// Group 20 starts at triangle 115, group 21 at 121 and group 32 at 176, which ends the count at
// 180.
int EersteDriehoek(int groep) { return groep <= 20 ? 6 * (groep - 1) + 1 : 120 + 5 * (groep - 21) + 1; }

// Edge point a->b is corner 1 of a triangle of the corner group of a; its disc is that
// triangle's number plus 60.
int RandSchijf(int a, int b) {
  const Groep& g = kGroepen[a - 240 - 1];
  for (int k = 0; k < g.count; ++k) {
    if (g.ring[k][1] == b) return EersteDriehoek(a - 240) + k + 60;
  }
  return 0;
}

struct Bouw {
  std::array<KleinDriehoek, 181> driehoeken{};
  std::array<Plek3, 273> punten{};

  Bouw() {
    for (int gi = 0; gi < 32; ++gi) {
      const Groep& g = kGroepen[gi];
      const int groep = gi + 1;
      const int centrum = 240 + groep;
      for (int k = 0; k < g.count; ++k) {
        // The ring is closed, so the neighbour wraps round; adding count before subtracting 1
        // keeps the index from going negative at k = 0.
        const int derde = g.corner3 == Next ? (k + 1) % g.count : (k + g.count - 1) % g.count;
        // Group 1, k = 0: 262->261 is disc 186, the centre is 241 and the next point 261->262 is
        // disc 185, so triangle 1 is {186, 241, 185}.
        driehoeken[EersteDriehoek(groep) + k] = {RandSchijf(g.ring[k][0], g.ring[k][1]), centrum,
                                                 RandSchijf(g.ring[derde][0], g.ring[derde][1])};
        const Plek3 a = K(g.ring[k][0]);
        const Plek3 b = K(g.ring[k][1]);
        // The point a third of the way from a to b, times three. An edge point comes by in two
        // face groups and one corner group, with the same result each time.
        punten[RandSchijf(g.ring[k][0], g.ring[k][1])] = {2 * a.x + b.x, 2 * a.y + b.y, 2 * a.z + b.z};
      }
      if (groep <= 20) {
        const Plek3 a = K(g.face[0]);
        const Plek3 b = K(g.face[1]);
        const Plek3 c = K(g.face[2]);
        punten[centrum] = {w * (a.x + b.x + c.x), w * (a.y + b.y + c.y), w * (a.z + b.z + c.z)};
      } else {
        punten[centrum] = CornerPoint(centrum);
      }
    }
  }
};

const Bouw& DeBouw() {
  // Built on first use and kept until the program ends, so the references handed out by the
  // accessors stay valid.
  static const Bouw bouw;
  return bouw;
}

}  // namespace

const std::array<KleinDriehoek, 181>& KleineDriehoeken() { return DeBouw().driehoeken; }
const std::array<Plek3, 273>& WandelCoordinaten() { return DeBouw().punten; }
