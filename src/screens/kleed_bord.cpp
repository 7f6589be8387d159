#include "screens/spel_opzet.h"

void SpelOpzet::KleedBord() {
  scene::SceneGraph& g = platform_.scene;
  KleurSchijven();
  // Pentagons stay on the ball in every puzzle; only hexagonal blanks go.
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    if (voortgang_.Bord.SchijfWaarden[d] != BlancoSchijf) continue;
    g.Destroy(DeSchijven[d]);
    DeSchijven[d] = scene::kNone;
  }
  platform_.camera.field_of_view = 50;
  g.SetLocalPosition(Achtergrond, {0, 1, 0});
  panelen_.ToonSpelKnoppen(true);
  HerstelSchermKleur();
  if (voortgang_.Bord.FoutTeller == 0) SluitOpgelostBord();
}
