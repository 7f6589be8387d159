/*
 * Dresses the board with its colours, background and buttons, and closes it last if no faults
 * remain.
 */
#include "screens/spel_opzet.h"

void SpelOpzet::KleedBord() {
  beeld_.KleurSchijven();
  beeld_.HaalBlancoWeg();
  platform_.camera.field_of_view = 50;
  beeld_.PlaatsAchtergrond({0, 1, 0});
  panelen_.ToonSpelKnoppen(true);
  HerstelSchermKleur();
  if (voortgang_.Bord.FoutTeller == 0) SluitOpgelostBord();
}
