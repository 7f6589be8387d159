/*
 * Ends a hint: gives control back, recolours the numbers and closes a board whose FoutTeller is 0.
 */
#include "screens/spel_opzet.h"

void SpelOpzet::EindeHintProcedure() {
  beeld_.ToonBlokkade(false);
  KnoppenBruikbaar(true);
  beeld_.KleurSchijven();
  if (voortgang_.Bord.FoutTeller == 0) SluitOpgelostBord();
}
