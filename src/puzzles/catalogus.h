#pragma once
#include <array>

// The 52 built-in puzzles over 51 records (numbers 2 and 51 share one).
inline constexpr int AantalPuzzels = 52;

using AntwoordRij = std::array<int, 811>;  // 1 = answer line; index 0 holds 0
using SchijfRij = std::array<int, 273>;    // 0..5 shown number, 7 blank; index 0 holds 0

// Fresh copies of puzzle `nummer`'s answer and numbers. Outside 1..52 nothing is read or
// written and the result is false.
bool SelecteerPuzzel(int nummer, AntwoordRij& antwoord, SchijfRij& schijven);
