#include "screens/spel_opzet.h"

void SpelOpzet::EindeHintProcedure() {
  KnoppenBruikbaar(true);
  platform_.scene.SetShown(BlokkadeVoorgrond, false);
  KleurSchijven();
  if (voortgang_.Bord.FoutTeller == 0) SluitOpgelostBord();
}
