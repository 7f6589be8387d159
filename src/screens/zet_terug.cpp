#include "screens/spel_opzet.h"

void SpelOpzet::LegZetVast(const LijnWijziging& wijziging) {
  geschiedenis_.Leg(wijziging);
  ZetKnoppenBijwerken();
}

void SpelOpzet::MaakOngedaan() {
  if (!NeemtZetten() || !geschiedenis_.KanTerug()) return;
  const ZetGeschiedenis::Zet& zet = geschiedenis_.Terug();
  ToonLijnWijziging(ZetLijn(voortgang_.Bord, zet.Lijn, zet.Oud));
  ZetKnoppenBijwerken();
}

void SpelOpzet::DoeOpnieuw() {
  if (!NeemtZetten() || !geschiedenis_.KanVooruit()) return;
  const ZetGeschiedenis::Zet& zet = geschiedenis_.Vooruit();
  ToonLijnWijziging(ZetLijn(voortgang_.Bord, zet.Lijn, zet.Nieuw));
  ZetKnoppenBijwerken();
}

bool SpelOpzet::NeemtZetten() const {
  // A running hint has made the hint button unusable; the blocking foreground is up while a
  // hint runs and over a board closed as solved.
  return BouwKlaar && platform_.widgets.Usable(HintKnop) && !platform_.scene.Shown(BlokkadeVoorgrond);
}

void SpelOpzet::ZetKnoppenBijwerken() {
  const bool open = NeemtZetten();
  platform_.widgets.SetUsable(OngedaanKnop, open && geschiedenis_.KanTerug());
  platform_.widgets.SetUsable(OpnieuwKnop, open && geschiedenis_.KanVooruit());
}
