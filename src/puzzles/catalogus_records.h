#pragma once
#include <array>
#include <cstdint>

#include "board/topologie.h"
#include "puzzles/catalogus.h"

// The built-in records as compact text, decoded by the catalogue at selection. A disc's number
// is the count of answer lines around it, so a record says only which discs show theirs. The
// answer's loops part the ball's discs in two sides, and a line is an answer line exactly
// where its two discs lie on different sides, so a flag per disc says the answer in a third
// of a flag per line. Both fields are rows of flags, six to a character of `ZesBits`
// (character i holds flags 6i + 1 .. 6i + 6, the lowest bit the lowest number; the bits past
// the last are 0):
// - Getoond: 44 characters, a flag per hexagonal disc 1..260: set, the disc shows its number;
//   clear, it is blank. The pentagonal discs 261..272 never carry a number.
// - Kant: 46 characters, a flag per disc 1..272: clear on disc 1's side of the loops, set on
//   the other.
struct PuzzelRecord {
  const char* Getoond;
  const char* Kant;
};

// The 64 characters of six flags each, in the order of their value.
inline constexpr char ZesBits[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+/";
inline constexpr int GetoondTekens = (AantalZeshoeken + 5) / 6;
inline constexpr int KantTekens = (AantalSchijven + 5) / 6;

extern const PuzzelRecord PuzzelRecords[];
extern const int AantalRecords;
// The record of each puzzle number 1..52, at index number - 1.
extern const std::array<std::uint8_t, AantalPuzzels> RecordVanPuzzel;
