/*
 * Counts a board's digits and measures them against a profile: Doel sets the counts to steer
 * towards, Voldoet judges those reached.
 */
#include "generation/profiel.h"

#include <algorithm>

CijferTelling Tel(const SchijfRij& schijven) {
  CijferTelling c{};
  for (int d = 1; d <= 272; ++d) {
    // A blank disc holds 7, which would index past the six counters.
    if (schijven[d] <= 5) ++c[schijven[d]];
  }
  return c;
}

int Som(const CijferTelling& c) {
  int s = 0;
  for (int x : c) s += x;
  return s;
}

bool BinnenGrenzen(const CijferTelling& c) {
  const int getallen = Som(c);
  return getallen >= 110 && getallen <= 135 && c[0] <= 2 && c[1] <= 11 &&
         std::min(c[3], c[4]) > std::max(c[5], c[2]) && std::min(c[5], c[2]) > std::max(c[1], c[0]);
}

CijferTelling Doel(const Profiel& p) {
  if (p.Vast) return p.Cijfers;
  CijferTelling doel{};
  doel[0] = p.Cijfers[0];
  // Division rounds down: 30 in a mix of 120 becomes 27 at size 110.
  for (int v = 1; v < 6; ++v) doel[v] = p.Cijfers[v] * p.Getallen / Som(p.Cijfers);
  return doel;
}

bool Voldoet(const Profiel& p, const CijferTelling& c) {
  if (p.Vast) return c == p.Cijfers;
  return BinnenGrenzen(c) && c[0] == p.Cijfers[0] && Som(c) <= p.Getallen + 4;
}
