#pragma once
#include <cstdint>

#include "board/bord.h"

// Decides a puzzle on the ball from its numbers alone: every line thick or not, 0 or 2 thick
// lines at every vertex, every number surrounded by exactly that many thick lines, and the
// thick lines one closed loop (or, in the second mode, any set of disjoint closed loops).
// A board without any thick line counts as no solution in either mode.
enum class LusEis : std::uint8_t { EenLus, Lussen };

struct OplosUitkomst {
  int Oplossingen = 0;       // 0, 1, or the limit when there are at least that many
  AntwoordRij Eerste{};      // the first solution found, when there is one
  AntwoordRij Tweede{};      // the second, when the limit lets the search find one
  std::int64_t Knopen = 0;   // search nodes visited
};

OplosUitkomst TelOplossingen(const SchijfRij& schijven, LusEis eis, int limiet = 2);
