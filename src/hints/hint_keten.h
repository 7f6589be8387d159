#pragma once
#include <array>

#include "board/bord.h"

// Pressing hint again and again from an untouched board, each hint applied as its
// animation's last step applies it, until the search finds nothing.
struct HintKetenUitkomst {
  int Hints = 0;                   // hints given
  int Beslist = 0;                 // lines no longer thin at the end
  int Dik = 0;                     // of those, thick
  int FoutTeller = 0;              // at the end; 0 = solved
  bool Opgelost = false;
  std::array<int, 19> PerStap{};   // hints given by each stage 1..18
};

HintKetenUitkomst VolgHintKeten(const AntwoordRij& antwoord, const SchijfRij& schijven);
