#pragma once
#include <array>
#include <vector>

#include "generation/generator.h"
#include "generation/profiel.h"
#include "record_schrijver.h"

struct GemaaktRecord {
  Profiel Doel;
  GeneratorUitkomst Uitkomst;
  double Seconden = 0;  // wall time of this record's generation
};

// Every profile generated, in profile order, on up to `draden` threads. Each record depends
// on its own profile only, so the result is the same for any number of threads.
std::vector<GemaaktRecord> GenereerProfielen(const std::vector<Profiel>& profielen, int draden);

// The catalogue: puzzle 1's record first, then the fixed profiles at their numbers (2 doubling
// as 51) and the free ones on the remaining numbers 3..50 from easier to harder.
struct Catalogus {
  std::vector<PuzzelGegevens> Records;
  std::array<int, AantalPuzzels> RecordVanPuzzel{};
  std::array<int, AantalPuzzels> GemaaktVanPuzzel{};  // index into the generated list, -1 for puzzle 1
};
Catalogus StelSamen(const PuzzelGegevens& puzzelEen, const std::vector<GemaaktRecord>& gemaakt);
