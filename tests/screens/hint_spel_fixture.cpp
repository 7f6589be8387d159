#include "screens/hint_spel_fixture.h"

void HintSpel::BouwMet(std::initializer_list<int> antwoord) {
  // Not the very first start: no explanation opens over the buttons.
  store.Write("SchermKleur", 3);
  StartEnBouw();
  // Blank discs only: no number gets coloured or needs a marker.
  BordStand& bord = Bord();
  bord.SchijfWaarden.fill(BlancoSchijf);
  bord.SchijfWaarden[0] = 0;
  bord.AntwoordWaarden.fill(0);
  for (const int lijn : antwoord) bord.AntwoordWaarden[lijn] = 1;
  bord.SpeelWaarden.fill(LijnStand::Dun);
  TelFouten(bord);
  // Whatever puzzle was built, the swapped one is untouched and unsolved: every line thin.
  scene::SceneGraph& g = platform.scene;
  for (int n = 1; n <= AantalStrepen; ++n) {
    g.SetShown(Stuk(n, 0), true);
    g.SetShown(Stuk(n, 1), false);
    g.SetShown(Stuk(n, 2), false);
  }
  g.SetShown(Beeld().BlokkadeVoorgrond(), false);
}
