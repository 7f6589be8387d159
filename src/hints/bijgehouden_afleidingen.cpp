#include "hints/bijgehouden_afleidingen.h"

#include <bit>

BijgehoudenAfleidingen::BijgehoudenAfleidingen(const RegelBord& bord) : bord_(bord) {
  const Topologie& t = bord.Tabellen;
  std::array<int, AantalStrepen + 1> aantal{};
  const auto leest = [this, &aantal](int d, int lijn) {
    // Every line has two sides and two ends, each a different disc on this ball.
    if (aantal[lijn] < kLezersPerLijn) lezers_[lijn][aantal[lijn]++] = static_cast<std::int16_t>(d);
  };
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    for (int k = 0; k < 6; ++k) {
      leest(d, t.SchijfStreepArray[d][k]);
      leest(d, t.SchijfStuitArray[d][k]);
    }
  }
  for (int r = 1; r <= 12; ++r) {
    for (int k = 0; k < 5; ++k) {
      leest(AantalZeshoeken + r, t.HoekStreepArray[r][k]);
      leest(AantalZeshoeken + r, t.HoekStuitArray[r][k]);
    }
  }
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
  for (const std::int16_t d : lezers_[static_cast<std::size_t>(lijn)]) {
    if (d != 0) Lees(d);
  }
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
