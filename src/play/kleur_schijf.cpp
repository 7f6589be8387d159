#include "play/kleur_schijf.h"

scene::Rgba CijferKleur(int getal, int dik, int punten) {
  // Equality first: a satisfied number is grey whatever else holds.
  if (dik == getal) return CijferGrijs;
  if (dik > getal || punten > 6 - getal) return CijferRood;
  return CijferWit;
}
