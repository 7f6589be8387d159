#pragma once
#include <array>
#include <cstdint>

#include "board/topologie.h"
#include "puzzles/catalogus.h"

// The built-in records as compact text, decoded by the catalogue at selection:
// - Cijfers: 260 characters, one per hexagonal disc 1..260: '0'..'5' a shown number, '.' a
//   blank disc. The pentagonal discs 261..272 never carry a number.
// - Antwoord: 203 hexadecimal digits ('0'..'9', 'a'..'f'); digit i holds lines 4i + 1 ..
//   4i + 4, the lowest bit the lowest line; the two bits past line 810 are 0.
struct PuzzelRecord {
  const char* Cijfers;
  const char* Antwoord;
};

inline constexpr int CijferTekens = AantalZeshoeken;
inline constexpr int AntwoordTekens = (AantalStrepen + 3) / 4;

extern const PuzzelRecord PuzzelRecords[];
extern const int AantalRecords;
// The record of each puzzle number 1..52, at index number - 1.
extern const std::array<std::uint8_t, AantalPuzzels> RecordVanPuzzel;
