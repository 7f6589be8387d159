#include "screens/spel_opzet.h"

void SpelOpzet::ToonStukken(int lijn) {
  scene::SceneGraph& g = platform_.scene;
  const auto& stukken = StreepVerzameling[lijn];
  const int stand = voortgang_.Bord.SpeelWaarden[lijn];
  // A bullet shows over its thin line; a thick line replaces the thin one.
  g.SetShown(stukken[0], stand != LijnStand::Dik);
  g.SetShown(stukken[1], stand == LijnStand::Dik);
  g.SetShown(stukken[2], stand == LijnStand::Punt);
}

void SpelOpzet::BewaarLijn(int lijn) {
  platform_.store.Write(OpslagSpellen::StandSleutel(lijn), voortgang_.Bord.SpeelWaarden[lijn]);
}

void SpelOpzet::ToonLijn(int lijn) {
  ToonStukken(lijn);
  BewaarLijn(lijn);
}

void SpelOpzet::ToonHintStand(const LijnWijziging& wijziging) {
  scene::SceneGraph& g = platform_.scene;
  const auto& stukken = StreepVerzameling[wijziging.Lijn];
  // A hint's last step shows the piece of the new state, and a thick line hides the thin one
  // under it; what the blinking left and what a solved look hid stay as they are.
  g.SetShown(stukken[wijziging.Nieuw], true);
  if (wijziging.Nieuw == LijnStand::Dik) g.SetShown(stukken[0], false);
  BewaarLijn(wijziging.Lijn);
}

void SpelOpzet::ToonTik(const LijnWijziging& wijziging) {
  scene::SceneGraph& g = platform_.scene;
  const auto& stukken = StreepVerzameling[wijziging.Lijn];
  // Only the pieces the new state changes: over a solved look the thin lines and bullets it
  // hid stay hidden.
  switch (wijziging.Nieuw) {
    case LijnStand::Dun:
      g.SetShown(stukken[2], false);
      break;
    case LijnStand::Dik:
      g.SetShown(stukken[1], true);
      g.SetShown(stukken[0], false);
      break;
    default:
      g.SetShown(stukken[0], true);
      g.SetShown(stukken[2], true);
      g.SetShown(stukken[1], false);
      break;
  }
  BewaarLijn(wijziging.Lijn);
  // A tap that solves leaves the board open: taps still count until the menu closes it.
  if (wijziging.Opgelost) ToonOpgelost();
  KleurBuren(wijziging);
}

void SpelOpzet::KleurBuren(const LijnWijziging& wijziging) {
  // Pentagons never carry a number, whatever the record says of them.
  for (const int d : {wijziging.BS1, wijziging.BS2}) {
    if (d <= AantalZeshoeken && voortgang_.Bord.SchijfWaarden[d] <= 5) KleurSchijf(d);
  }
}

void SpelOpzet::ToonOpgelost() {
  scene::SceneGraph& g = platform_.scene;
  for (int n = 1; n <= AantalStrepen; ++n) {
    g.SetShown(StreepVerzameling[n][0], false);
    g.SetShown(StreepVerzameling[n][2], false);
  }
  voortgang_.MarkeerOpgelost();
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    // Only the numbers 0..5 got a marker when the discs were made.
    const scene::Handle stip = CijferSchijf[d];
    if (voortgang_.Bord.SchijfWaarden[d] <= 6 && stip != scene::kNone) g.SetShown(stip, false);
  }
  opgelost_getoond_ = true;
}

void SpelOpzet::NeemOpgelostTerug() {
  for (int n = 1; n <= AantalStrepen; ++n) ToonStukken(n);
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    const scene::Handle stip = CijferSchijf[d];
    if (voortgang_.Bord.SchijfWaarden[d] <= 6 && stip != scene::kNone) platform_.scene.SetShown(stip, true);
  }
  opgelost_getoond_ = false;
}

void SpelOpzet::SluitOpgelostBord() {
  platform_.scene.SetShown(BlokkadeVoorgrond, true);
  ToonOpgelost();
  ZetKnoppenBijwerken();
}
