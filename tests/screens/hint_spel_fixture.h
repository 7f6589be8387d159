#pragma once
// The game run headless on a board whose puzzle is swapped, after the build, for a few answer
// lines and no numbers, so each hint kind can be brought about by a couple of taps.
#include <initializer_list>

#include "lib/spel_op_bal.h"

struct HintSpel : SpelOpBal {
  void BouwMet(std::initializer_list<int> antwoord);
  void Hint() { Druk(Panelen().HintKnop()); }
  int Stand(int lijn) { return Bord().SpeelWaarden[lijn]; }
  int Opgeslagen(int lijn) const { return store.Read(OpslagSpellen::StandSleutel(lijn)); }
  bool Geblokkeerd() { return platform.scene.Shown(Beeld().BlokkadeVoorgrond()); }
  bool KnoppenBruikbaar() {
    return platform.widgets.Usable(Panelen().HintKnop()) &&
           platform.widgets.Usable(Panelen().MenuKnop());
  }
  // Long enough for the longest turning phase and a correction's blinking.
  void WachtOpHint() { Wacht(80 * 0.05 + 1.8 + 0.5); }
};
