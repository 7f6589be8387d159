#include "play/opgelost.h"

#include "board/spel_opzet.h"
#include "puzzles/opslag_spellen.h"

void ToonOpgelost(scene::SceneGraph& g) {
  for (int n = 1; n <= AantalStrepen; ++n) {
    g.SetShown(SpelOpzet::StreepVerzameling[n][0], false);
    g.SetShown(SpelOpzet::StreepVerzameling[n][2], false);
  }
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    // Only the numbers 0..5 got a marker when the discs were made.
    const scene::Handle stip = SpelOpzet::CijferSchijf[d];
    if (OpslagSpellen::SchijfWaarden[d] <= 6 && stip != scene::kNone) g.SetShown(stip, false);
  }
}
