#include "hints/hint_spel_fixture.h"

void HintSpel::BouwMet(std::initializer_list<int> antwoord) {
  // Not the very first start: no explanation opens over the buttons.
  store.Write("SchermKleur", 3);
  StartEnBouw();
  // Blank discs only: no number gets coloured or needs a marker.
  OpslagSpellen::SchijfWaarden.fill(7);
  OpslagSpellen::SchijfWaarden[0] = 0;
  OpslagSpellen::AntwoordWaarden.fill(0);
  for (const int lijn : antwoord) OpslagSpellen::AntwoordWaarden[lijn] = 1;
  OpslagSpellen::FoutTeller = static_cast<int>(antwoord.size());
  OpslagSpellen::BasisFoutTeller = OpslagSpellen::FoutTeller;
  // Whatever puzzle was built, the swapped one is untouched and unsolved: every line thin.
  scene::SceneGraph& g = platform.scene;
  for (int n = 1; n <= AantalStrepen; ++n) {
    g.SetShown(Stuk(n, 0), true);
    g.SetShown(Stuk(n, 1), false);
    g.SetShown(Stuk(n, 2), false);
  }
  g.SetShown(Opzet().BlokkadeVoorgrond, false);
}
