#include "hints/bijgehouden_afleidingen.h"

#include <bit>

BijgehoudenAfleidingen::BijgehoudenAfleidingen(const RegelBord& bord) : bord_(bord) {
  for (int d = 1; d <= AantalSchijven; ++d) Lees(d);
}

void BijgehoudenAfleidingen::Lees(int d) {
  const std::size_t woord = static_cast<std::size_t>(d / 64);
  const std::uint64_t bit = std::uint64_t{1} << (d % 64);
  for (int i = 0; i < kAantalAfleidingen; ++i) {
    std::uint64_t& w = vindt_[static_cast<std::size_t>(i)][woord];
    w = Gevonden(kAfleidingen[i]->OpSchijf(bord_, d)) ? w | bit : w & ~bit;
  }
}

void BijgehoudenAfleidingen::LijnGewijzigd(int lijn) {
  // A stage reads a line at the two discs it borders, as one of their own lines, and at the
  // two discs at its ends, as a line outside one of their vertices; a corner is disc 260 + r.
  const Topologie& t = bord_.Tabellen;
  for (const int d : t.LijnSchijven[static_cast<std::size_t>(lijn)]) Lees(d);
  for (const int d : t.LijnEinden[static_cast<std::size_t>(lijn)]) Lees(d);
}

HintDoel BijgehoudenAfleidingen::Eerste() const {
  for (int i = 0; i < kAantalAfleidingen; ++i) {
    const Schijven& schijven = vindt_[static_cast<std::size_t>(i)];
    for (std::size_t woord = 0; woord < schijven.size(); ++woord) {
      if (schijven[woord] == 0) continue;
      const int d = static_cast<int>(woord) * 64 + std::countr_zero(schijven[woord]);
      HintDoel h = kAfleidingen[i]->OpSchijf(bord_, d);
      h.Stap = kEersteAfleiding + i;
      return h;
    }
  }
  return {};
}
