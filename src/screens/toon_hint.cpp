#include "screens/spel_opzet.h"

void SpelOpzet::ToonHint() {
  beeld_.ToonBlokkade(true);
  KnoppenBruikbaar(false);
  if (hint_->ZoekEnSpeel(voortgang_.Bord)) return;
  // Nothing found: the board opens again, a solved one too, as a tap leaves a solved board
  // open until the menu closes it.
  beeld_.ToonBlokkade(false);
  KnoppenBruikbaar(true);
}

void SpelOpzet::VoerHintUit(const HintDoel& doel) {
  // Counted from the line's state as it is now, through the rule a tap uses, so the counter
  // stays true whatever happened to the line while the hint ran.
  WijzigLijn(doel.STNR, HintStand(doel), Herkomst::Hint);
}

void SpelOpzet::KnoppenBruikbaar(bool bruikbaar) {
  panelen_.SpelKnoppenBruikbaar(bruikbaar);
  ZetKnoppenBijwerken();
}
