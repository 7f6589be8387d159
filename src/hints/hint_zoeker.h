#pragma once
#include <array>
#include <cstdint>

#include "board/bord.h"
#include "board/topologie.h"

// The hint search over plain state: given the line states, the answer, the numbers and the
// error counter, the first thing worth showing, or nothing. The game's hint button, the
// hint-chain command and the puzzle generator all run this same code.

enum class HintSoort : std::uint8_t { Geen, Punt, Streep, Correctie };

struct HintDoel {
  HintSoort Soort = HintSoort::Geen;
  int STNR = 0;
  int FTST = 0;  // corrections only: the wrong state
  int GDST = 0;  // corrections only: the right state
  int Stap = 0;  // the search stage (1..18) that found it; 0 for nothing
};

// The strand stage's working values, kept by the caller so a search allocates nothing.
struct StrengWerk {
  int OS = 0;
  int StreepKleur = 0;
  bool StrengEinde = false;
  std::array<int, 811> StreepKleurArray{};
};

inline bool Gevonden(const HintDoel& doel) { return doel.Soort != HintSoort::Geen; }

HintDoel ZoekHint(const BordStand& stand, const Topologie& tabellen, StrengWerk& werk);
// Its first and last parts, for a caller that runs the deductions between them its own way:
// stages 1 and 2, the lines that are wrong against the answer; stage 18, the strands.
HintDoel ZoekFout(const BordStand& stand);
HintDoel ZoekStrengen(const BordStand& stand, const Topologie& tabellen, StrengWerk& werk);

// The line state a hint leaves once its animation's last step has run.
int HintStand(const HintDoel& doel);
// The hint's change, through the one line rule. Nothing changes for a hint that found nothing.
LijnWijziging PasHintToe(const HintDoel& doel, BordStand& bord);
