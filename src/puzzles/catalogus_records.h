#pragma once
#include <array>
#include <cstdint>

#include "board/topologie.h"
#include "puzzles/catalogus.h"

// The built-in records as compact text, decoded by the catalogue at selection. A disc's number
// is the count of answer lines around it, so a record says only which discs show theirs:
// - Getoond: 65 hexadecimal digits ('0'..'9', 'a'..'f'); digit i holds hexagonal discs 4i + 1
//   .. 4i + 4, the lowest bit the lowest disc; a set bit shows the disc's number, a clear one
//   leaves it blank. The pentagonal discs 261..272 never carry a number.
// - Antwoord: 203 hexadecimal digits; digit i holds lines 4i + 1 .. 4i + 4 the same way; the
//   two bits past line 810 are 0.
struct PuzzelRecord {
  const char* Getoond;
  const char* Antwoord;
};

inline constexpr int GetoondTekens = (AantalZeshoeken + 3) / 4;
inline constexpr int AntwoordTekens = (AantalStrepen + 3) / 4;

extern const PuzzelRecord PuzzelRecords[];
extern const int AantalRecords;
// The record of each puzzle number 1..52, at index number - 1.
extern const std::array<std::uint8_t, AantalPuzzels> RecordVanPuzzel;
