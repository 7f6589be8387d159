#pragma once
#include <array>

#include "board/topologie.h"
#include "hints/hint_zoeker.h"

// The strand stage. A strand end is a thick line with exactly one thick line among its four
// neighbours; lone thick lines and closed rings are no strands and keep number 0.

// Walks the strand from line OS, which already carries number StreepKleur, and gives that
// number to every line of it.
void KleurStreng(const std::array<int, 811>& SpeelWaarden, const BuurStreepTabel& buren, StrengVelden werk);

// Numbers the open strands 1, 2, ... in the order the line scan meets their lower end line;
// `loop` walks each one from werk.OS (the game's controller walks with its own operation).
template <class Loop>
void NummerStrengen(const std::array<int, 811>& SpeelWaarden, const BuurStreepTabel& buren, StrengVelden werk,
                    Loop loop) {
  werk.StreepKleur = 0;
  werk.StreepKleurArray.fill(0);
  for (int n = 1; n <= AantalStrepen; ++n) {
    if (SpeelWaarden[n] != 1 || werk.StreepKleurArray[n] != 0) continue;
    int dikBuren = 0;
    for (const int m : buren[n]) dikBuren += SpeelWaarden[m] == 1 ? 1 : 0;
    if (dikBuren != 1) continue;
    werk.StreepKleurArray[n] = ++werk.StreepKleur;
    werk.OS = n;
    loop();
  }
}

// The closing check over the numbered strands: a thin line with both ends on one strand gets a
// bullet while two or more answer lines are missing; with one missing, that line is drawn.
HintDoel KleurStrepen2(const BordStand& stand, const BuurStreepTabel& buren, const StrengVelden& werk);
