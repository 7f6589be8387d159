/*
 * Turns the finished ball into the playable board of the current puzzle, which may already be
 * solved when it opens.
 */
#include "board/spel_opzet.h"
#include "play/opgelost.h"
#include "puzzles/opslag_spellen.h"

void SpelOpzet::DressBoard() {
  scene::SceneGraph& g = platform_.scene;
  KleurSchijven();
  // Pentagons stay on the ball in every puzzle; only hexagonal blanks go.
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    if (OpslagSpellen::SchijfWaarden[d] != 7) continue;
    g.Destroy(DeSchijven[d]);
    // Cleared because the disc this handle named has just been destroyed.
    DeSchijven[d] = scene::kNone;
  }
  platform_.camera.field_of_view = 50;
  g.SetLocalPosition(Achtergrond, {0, 1, 0});
  platform_.widgets.SetShown(MenuKnop, true);
  platform_.widgets.SetShown(HintKnop, true);
  HerstelSchermKleur();
  if (OpslagSpellen::FoutTeller == 0) {
    g.SetShown(BlokkadeVoorgrond, true);
    ToonOpgelost(g);
  }
}
