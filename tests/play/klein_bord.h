#pragma once
// A hand-made puzzle, laid between the scene start and the first build frame, where the
// load would have put a catalogue record: every disc blank unless numbered, the given answer
// lines, and lines already marked. The counters follow from them as the load counts them.
#include <initializer_list>
#include <ostream>
#include <utility>

#include "board/bord.h"
#include "scene/scene_graph.h"

namespace scene {
inline void PrintTo(const Rgba& c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")"; }
}  // namespace scene

inline void LegKleinBord(BordStand& bord, std::initializer_list<std::pair<int, int>> nummers,
                         std::initializer_list<int> antwoord, std::initializer_list<std::pair<int, int>> standen = {}) {
  bord.SchijfWaarden.fill(7);
  bord.SchijfWaarden[0] = 0;
  for (const auto& [schijf, getal] : nummers) bord.SchijfWaarden[schijf] = getal;
  bord.AntwoordWaarden.fill(0);
  for (const int lijn : antwoord) bord.AntwoordWaarden[lijn] = 1;
  bord.SpeelWaarden.fill(0);
  for (const auto& [lijn, stand] : standen) bord.SpeelWaarden[lijn] = stand;
  TelFouten(bord);
}
