#pragma once
// A hand-made puzzle, laid between the scene start and the first build frame, where the
// load would have put a catalogue record: every disc blank unless numbered, the given answer
// lines, and lines already marked. The counters follow from them as the load counts them.
#include <initializer_list>
#include <ostream>
#include <utility>

#include "puzzles/opslag_spellen.h"
#include "scene/scene_graph.h"

namespace scene {
inline void PrintTo(const Rgba& c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")"; }
}  // namespace scene

inline void LegKleinBord(std::initializer_list<std::pair<int, int>> nummers, std::initializer_list<int> antwoord,
                         std::initializer_list<std::pair<int, int>> standen = {}) {
  OpslagSpellen::SchijfWaarden.fill(7);
  OpslagSpellen::SchijfWaarden[0] = 0;
  for (const auto& [schijf, getal] : nummers) OpslagSpellen::SchijfWaarden[schijf] = getal;
  OpslagSpellen::AntwoordWaarden.fill(0);
  for (const int lijn : antwoord) OpslagSpellen::AntwoordWaarden[lijn] = 1;
  OpslagSpellen::SpeelWaarden.fill(0);
  for (const auto& [lijn, stand] : standen) OpslagSpellen::SpeelWaarden[lijn] = stand;
  OpslagSpellen::FoutTeller = 0;
  OpslagSpellen::BasisFoutTeller = static_cast<int>(antwoord.size());
  for (int n = 1; n <= 810; ++n) {
    if ((OpslagSpellen::SpeelWaarden[n] == 1) != (OpslagSpellen::AntwoordWaarden[n] == 1)) ++OpslagSpellen::FoutTeller;
  }
}
