// Runs the game scene without a screen through its build and prints what stands on the board.
#include <cstdio>

#include "lib/spel_op_bal.h"

int main() {
  SpelOpBal spel;
  spel.StartEnBouw();
  const BordStand& bord = spel.Bord();
  int lijnen = 0;
  int dik = 0;
  int punt = 0;
  for (int n = 1; n <= AantalStrepen; ++n) {
    // Slot 3 holds the line's press target, the piece that SpelOpBal::Tik presses, so a line
    // counts as present when that slot has an object.
    lijnen += spel.Beeld().StreepVerzameling()[n][3] != scene::kNone ? 1 : 0;
    dik += bord.SpeelWaarden[n] == LijnStand::Dik ? 1 : 0;
    punt += bord.SpeelWaarden[n] == LijnStand::Punt ? 1 : 0;
  }
  std::printf("puzzle %d built in %llu frames: %zu scene objects, %d lines (%d thick, %d bullets)\n", bord.SpelNummer,
              static_cast<unsigned long long>(spel.platform.SceneFrame()), spel.platform.scene.LiveCount(), lijnen,
              dik, punt);
  std::printf("answer lines %d, errors %d, field of view %.0f, build %s\n", bord.BasisFoutTeller, bord.FoutTeller,
              static_cast<double>(spel.platform.camera.field_of_view), spel.spel.BordNeemtTikken() ? "ended" : "not ended");
  // The exit status tells a script whether the build ended: 0 when the board takes taps after the
  // seven frames of StartEnBouw, 1 when it does not.
  return spel.spel.BordNeemtTikken() ? 0 : 1;
}
