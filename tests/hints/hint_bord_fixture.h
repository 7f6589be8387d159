#pragma once
// A small hand-made board for the search stages: a few numbers and line states set by disc
// position, everything else blank and thin.
#include <array>

#include "board/topologie.h"
#include "hints/afleiding.h"
#include "hints/hint_zoeker.h"

struct HintBord : BordStand {
  StrengWerk Werk;

  HintBord();

  // Line k of disc d, and outside line k.
  static int Lijn(int d, int k) { return DeTopologie().SchijfStreepArray[d][k % 6]; }
  static int Buiten(int d, int k) { return DeTopologie().SchijfStuitArray[d][k % 6]; }

  HintBord& Getal(int d, int v);
  HintBord& Zet(int lijn, int stand);
  // One character per position 0..5 of disc d: '.' thin, '|' thick, 'x' bullet, '?' untouched.
  HintBord& Rond(int d, const char* lijnen, const char* buiten = "??????");
  // A line of the answer (for the error and strand stages); FoutTeller is set by the test.
  HintBord& Antwoord(int lijn);

  RegelBord Regels() const { return {SpeelWaarden, SchijfWaarden, DeTopologie()}; }
  const BordStand& Stand() const { return *this; }
  HintDoel Zoek() { return ZoekHint(*this, DeTopologie(), Werk); }
};

// What a table row expects: a kind, and a line named by position around the row's disc.
struct Verwacht {
  HintSoort soort = HintSoort::Geen;
  char waar = '-';  // 'L' line k of the disc, 'O' outside line k, '-' nothing
  int positie = 0;
};
inline constexpr Verwacht Niets{};
inline constexpr Verwacht Dik(char waar, int k) { return {HintSoort::Streep, waar, k}; }
inline constexpr Verwacht Punt(char waar, int k) { return {HintSoort::Punt, waar, k}; }

// The line a row expects around disc d, 0 for nothing.
int VerwachteLijn(int d, const Verwacht& v);
