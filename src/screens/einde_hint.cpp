#include "screens/spel_opzet.h"

void SpelOpzet::EindeHintProcedure() {
  platform_.scene.SetShown(BlokkadeVoorgrond, false);
  KnoppenBruikbaar(true);
  KleurSchijven();
  if (voortgang_.Bord.FoutTeller == 0) SluitOpgelostBord();
}
