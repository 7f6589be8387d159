#pragma once
#include <array>

#include "board/topologie.h"
#include "hints/hint_zoeker.h"

// The strand stage. A strand end is a thick line with exactly one thick line among its four
// neighbours; lone thick lines and closed rings are no strands and keep number 0.

// Walks the strand from line OS, which already carries number StreepKleur, and gives that
// number to every line of it.
void KleurStreng(const StandRij& SpeelWaarden, const BuurStreepTabel& buren, StrengWerk& werk);

// Numbers the open strands 1, 2, ... in the order the line scan meets their lower end line.
void NummerStrengen(const StandRij& SpeelWaarden, const BuurStreepTabel& buren, StrengWerk& werk);

// The closing check over the numbered strands: a thin line with both ends on one strand gets a
// bullet while two or more answer lines are missing; with one missing, that line is drawn.
HintDoel KleurStrepen2(const BordStand& stand, const BuurStreepTabel& buren, const StrengWerk& werk);
