#include "screens/spel_opzet.h"

LijnWijziging SpelOpzet::WijzigLijn(int lijn, int nieuw, Herkomst herkomst) {
  const LijnWijziging wijziging = ZetLijn(voortgang_.Bord, lijn, nieuw);
  platform_.store.Write(OpslagSpellen::StandSleutel(lijn), voortgang_.Bord.SpeelWaarden[lijn]);
  switch (herkomst) {
    case Herkomst::Tik:
      beeld_.ToonTik(wijziging);
      // A tap that solves leaves the board open: taps still count until the menu closes it.
      if (wijziging.Opgelost) Opgelost();
      beeld_.KleurBuren(wijziging);
      break;
    case Herkomst::Hint:
      beeld_.ToonHintStand(wijziging);
      EindeHintProcedure();
      break;
    case Herkomst::Stap:
      beeld_.ToonLijn(lijn);
      beeld_.KleurBuren(wijziging);
      break;
  }
  if (herkomst != Herkomst::Stap) LegZetVast(wijziging);
  return wijziging;
}

void SpelOpzet::Opgelost() {
  beeld_.ToonOpgelost();
  voortgang_.MarkeerOpgelost();
}

void SpelOpzet::SluitOpgelostBord() {
  beeld_.ToonBlokkade(true);
  Opgelost();
  ZetKnoppenBijwerken();
}

void SpelOpzet::Tik(int lijn) { WijzigLijn(lijn, VolgendeTikStand(voortgang_.Bord.SpeelWaarden[lijn]), Herkomst::Tik); }

void SpelOpzet::LegZetVast(const LijnWijziging& wijziging) {
  voortgang_.Geschiedenis.Leg(voortgang_.Bord.SpelNummer, wijziging);
  ZetKnoppenBijwerken();
}

void SpelOpzet::MaakOngedaan() {
  ZetGeschiedenis& geschiedenis = voortgang_.Geschiedenis;
  if (!KanTerug()) return;
  const ZetGeschiedenis::Stap stap = geschiedenis.TerugStap();
  geschiedenis.Terug();
  for (std::size_t i = stap.Aantal(); i-- > 0;) WijzigLijn(stap[i].Lijn, stap[i].Oud, Herkomst::Stap);
  ToonStand();
  ZetKnoppenBijwerken();
}

void SpelOpzet::DoeOpnieuw() {
  ZetGeschiedenis& geschiedenis = voortgang_.Geschiedenis;
  if (!KanVooruit()) return;
  const ZetGeschiedenis::Stap stap = geschiedenis.VooruitStap();
  geschiedenis.Vooruit();
  for (std::size_t i = 0; i < stap.Aantal(); ++i) WijzigLijn(stap[i].Lijn, stap[i].Nieuw, Herkomst::Stap);
  ToonStand();
  ZetKnoppenBijwerken();
}

void SpelOpzet::ToonStand() {
  if (voortgang_.Bord.FoutTeller == 0) {
    // Open as after the tap that solves: the menu closes it.
    Opgelost();
  } else if (beeld_.OpgelostGetoond()) {
    beeld_.NeemOpgelostTerug();
  }
}

bool SpelOpzet::NeemtZetten() const {
  // A running hint has made the hint button unusable; the blocking foreground is up while a
  // hint runs and over a board closed as solved.
  return bouw_klaar_ && platform_.widgets.Usable(panelen_.HintKnop()) && !beeld_.BlokkadeGetoond();
}

bool SpelOpzet::StaatNog(const ZetGeschiedenis::Stap& stap, bool terug) const {
  // Another tab may have changed a line, or gone to another puzzle, since the step was taken:
  // a step that no longer starts from what the board and the store hold would overwrite that.
  if (voortgang_.Geschiedenis.Nummer() != voortgang_.Bord.SpelNummer) return false;
  for (std::size_t i = 0; i < stap.Aantal(); ++i) {
    if (!voortgang_.StaatOpgeslagen(stap[i].Lijn, terug ? stap[i].Nieuw : stap[i].Oud)) return false;
  }
  return true;
}

bool SpelOpzet::KanTerug() const {
  const ZetGeschiedenis& geschiedenis = voortgang_.Geschiedenis;
  return NeemtZetten() && geschiedenis.KanTerug() && StaatNog(geschiedenis.TerugStap(), true);
}

bool SpelOpzet::KanVooruit() const {
  const ZetGeschiedenis& geschiedenis = voortgang_.Geschiedenis;
  return NeemtZetten() && geschiedenis.KanVooruit() && StaatNog(geschiedenis.VooruitStap(), false);
}

void SpelOpzet::ZetKnoppenBijwerken() {
  panelen_.StapKnoppenBruikbaar(KanTerug(), KanVooruit());
}
