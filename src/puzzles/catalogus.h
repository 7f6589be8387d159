#pragma once
#include "board/bord.h"

// The 52 built-in puzzles over 51 records (numbers 2 and 51 share one).
inline constexpr int AantalPuzzels = 52;

// Fresh copies of puzzle `nummer`'s answer and numbers. Outside 1..52 nothing is read or
// written and the result is false.
bool SelecteerPuzzel(int nummer, AntwoordRij& antwoord, SchijfRij& schijven);
