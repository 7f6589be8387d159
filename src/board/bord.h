#pragma once
#include <array>

#include "board/topologie.h"

// The play state of one puzzle as a plain value, and the one rule that changes a line in it.
// Taps, hints, the hint chain, the generator and the checker all change lines through
// ZetLijn, so FoutTeller and the solved state follow a single rule everywhere.

// The stored line states.
struct LijnStand {
  static constexpr int Dun = 0;
  static constexpr int Dik = 1;
  static constexpr int Punt = 2;
};
// A disc's value when it shows no number.
inline constexpr int BlancoSchijf = 7;

using StandRij = std::array<int, 811>;     // a LijnStand per line; index 0 holds 0
using AntwoordRij = std::array<int, 811>;  // 1 = answer line; index 0 holds 0
using SchijfRij = std::array<int, 273>;    // 0..5 shown number, BlancoSchijf blank; index 0 holds 0

struct BordStand {
  StandRij SpeelWaarden{};
  AntwoordRij AntwoordWaarden{};
  SchijfRij SchijfWaarden{};
  int FoutTeller = 0;       // lines whose thick/not-thick state differs from the answer
  int BasisFoutTeller = 0;  // answer lines of the puzzle
  int SpelNummer = 0;
};

// What one line change did.
struct LijnWijziging {
  int Lijn = 0;
  int Oud = 0;
  int Nieuw = 0;
  int BS1 = 0, BS2 = 0;  // the line's two discs, lower first
  bool Opgelost = false;  // FoutTeller is 0 afterwards
};

// The tap cycle: thin -> thick -> bullet -> thin.
constexpr int VolgendeTikStand(int stand) { return stand == LijnStand::Dun ? LijnStand::Dik : stand == LijnStand::Dik ? LijnStand::Punt : LijnStand::Dun; }

// Line `lijn` (1..810) to `nieuw` (a LijnStand), counted from the line's current state.
LijnWijziging ZetLijn(BordStand& bord, int lijn, int nieuw);

// FoutTeller and BasisFoutTeller counted afresh from the lines and the answer.
void TelFouten(BordStand& bord);
