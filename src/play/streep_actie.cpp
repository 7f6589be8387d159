#include "play/streep_actie.h"

#include <limits>

#include "board/spel_opzet.h"
#include "play/kleur_schijf.h"
#include "play/opgelost.h"
#include "puzzles/opslag_spellen.h"

void StreepActie::PressBegin(scene::Vec2 pointer) {
  // Until the build has ended the tables a tap needs are not all there. A press begun then
  // can never become a tap, however quickly it ends.
  T1 = SpelOpzet::BouwKlaar ? platform_->clock.Now() : -std::numeric_limits<double>::infinity();
  Xin = pointer.x;
  Yin = pointer.y;
}

void StreepActie::PressEnd(scene::Vec2 pointer) {
  T2 = platform_->clock.Now();
  Xuit = pointer.x;
  Yuit = pointer.y;
  Afstand = (Yin - Yuit) * (Yin - Yuit) + (Xin - Xuit) * (Xin - Xuit);
  // Frame times add up with rounding: a press of 0.2 s may measure a hair under it.
  if (Afstand < 36 && T2 - T1 < 0.2 - 1e-9) Tik();
}

void StreepActie::Tik() {
  scene::SceneGraph& g = platform_->scene;
  const auto& stukken = SpelOpzet::StreepVerzameling[SN];
  int& stand = OpslagSpellen::SpeelWaarden[SN];
  if (++stand >= 3) stand = 0;
  const int fout = OpslagSpellen::AntwoordWaarden[SN] == 1 ? 1 : -1;
  switch (stand) {
    case 0:
      g.SetShown(stukken[2], false);
      break;
    case 1:
      g.SetShown(stukken[1], true);
      g.SetShown(stukken[0], false);
      OpslagSpellen::FoutTeller -= fout;
      break;
    default:
      g.SetShown(stukken[0], true);
      g.SetShown(stukken[2], true);
      g.SetShown(stukken[1], false);
      OpslagSpellen::FoutTeller += fout;
      break;
  }
  platform_->store.Write(OpslagSpellen::StandSleutel(SN), stand);
  if (OpslagSpellen::FoutTeller == 0) ToonOpgelost(g);
  // Pentagons never carry a number, whatever the record says of them.
  for (const int d : {BS1, BS2}) {
    if (d <= AantalZeshoeken && OpslagSpellen::SchijfWaarden[d] <= 5) KleurSchijf(g, d);
  }
}
