/*
 * Ends a hint by freeing the buttons and board and recolouring the discs, then locks the board
 * again if no errors remain.
 */
#include "board/spel_opzet.h"
#include "play/opgelost.h"
#include "puzzles/opslag_spellen.h"

void SpelOpzet::EindeHintProcedure() {
  platform_.widgets.SetUsable(HintKnop, true);
  platform_.widgets.SetUsable(MenuKnop, true);
  platform_.scene.SetShown(BlokkadeVoorgrond, false);
  KleurSchijven();
  if (OpslagSpellen::FoutTeller == 0) {
    platform_.scene.SetShown(BlokkadeVoorgrond, true);
    ToonOpgelost(platform_.scene);
  }
}
