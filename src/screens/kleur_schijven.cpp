/*
 * Colours the hexagons' numbers by value and by the thick lines and bullets around them, counted
 * afresh from the board at every call.
 */
#include "play/kleur_schijf.h"
#include "screens/spel_opzet.h"

void SpelOpzet::KleurSchijf(int d) {
  int dik = 0;
  int punten = 0;
  for (const int lijn : DeTopologie().SchijfStreepArray[d]) {
    const int stand = voortgang_.Bord.SpeelWaarden[lijn];
    if (stand == LijnStand::Dik) ++dik;
    if (stand == LijnStand::Punt) ++punten;
  }
  platform_.scene.SetLabelsColour(CijferSchijf[d], CijferKleur(voortgang_.Bord.SchijfWaarden[d], dik, punten));
}

void SpelOpzet::KleurSchijven() {
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    // A value above 5 got no number in ProduceerSchijf.
    if (voortgang_.Bord.SchijfWaarden[d] <= 5) KleurSchijf(d);
  }
}
