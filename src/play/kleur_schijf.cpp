#include "play/kleur_schijf.h"

#include "board/spel_opzet.h"
#include "puzzles/opslag_spellen.h"

scene::Rgba CijferKleur(int getal, int dik, int punten) {
  // Equality first: a satisfied number is grey whatever else holds.
  if (dik == getal) return CijferGrijs;
  if (dik > getal || punten > 6 - getal) return CijferRood;
  return CijferWit;
}

void KleurSchijf(scene::SceneGraph& g, int d) {
  int dik = 0;
  int punten = 0;
  for (const int lijn : SpelOpzet::SchijfStreepArray[d]) {
    const int stand = OpslagSpellen::SpeelWaarden[lijn];
    if (stand == 1) ++dik;
    if (stand == 2) ++punten;
  }
  g.SetLabelsColour(SpelOpzet::CijferSchijf[d], CijferKleur(OpslagSpellen::SchijfWaarden[d], dik, punten));
}

void SpelOpzet::KleurSchijven() {
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    if (OpslagSpellen::SchijfWaarden[d] <= 5) KleurSchijf(platform_.scene, d);
  }
}
