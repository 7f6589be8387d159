#pragma once
#include <array>
#include <string>
#include <vector>

#include "puzzles/catalogus.h"

// What is wrong with a record or with the catalogue, one sentence per fault; empty when
// everything holds. The tests run these over every puzzle number; the generator may run
// them over its candidates.
using Bevindingen = std::vector<std::string>;

// The lengths of the answer's closed loops, longest first; only meaningful once every
// vertex has 0 or 2 answer lines.
std::vector<int> LusLengtes(const AntwoordRij& antwoord);

// The record's own invariants: the value ranges with index 0 at 0, numbers on hexagons
// only, every number equal to its count of answer lines, 0 or 2 answer lines at every
// vertex, the loops of the answer (`lussen`, longest first; {} for one loop of any length),
// and the solver's verdict: one single loop, the answer itself, for a one-loop record, and no
// single loop at all for a record of several loops.
Bevindingen ControleerRecord(const AntwoordRij& antwoord, const SchijfRij& schijven,
                             const std::vector<int>& lussen = {});

// Pressing hint from an untouched board decides every line and ends solved.
Bevindingen ControleerHintKeten(const AntwoordRij& antwoord, const SchijfRij& schijven);

// A puzzle number's place in the catalogue: its loops, its size bounds and, where the
// catalogue fixes one, its exact row of answer lines and digit counts.
struct PuzzelEis {
  std::vector<int> Lussen;        // {} for one loop
  int Lijnen = 0;                 // 0 when only the range holds
  std::array<int, 6> Cijfers{};   // exact count of each digit when Lijnen is set
};
PuzzelEis EisVan(int nummer);

// The record of `nummer` against its requirement: loops, answer lines 428..498, numbered
// discs 110..135, at most 11 ones and 2 zeros, and the fixed row where there is one.
Bevindingen ControleerMaat(int nummer, const AntwoordRij& antwoord, const SchijfRij& schijven);

// Over all 52 numbers: 2 and 51 select one record, the other 50 are distinct from it and
// from each other, exactly 12 zeros in all, and over the 51 records together 3 and 4 the
// most common digits, then 5 and 2, then 1, then 0.
Bevindingen ControleerCatalogus();
