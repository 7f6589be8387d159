/*
 * Shows the board's state on the ball by hiding, showing and colouring objects; it never writes to
 * the board. The scene's objects and templates must be given before MaakSchijven, and MaakSchijven
 * must run before MaakStrepen, which places lines from the discs. The other drawing methods use
 * the handles these two stored. Those that read line states from the board expect the change to
 * have been made there already.
 */
#include "screens/bord_beeld.h"

#include "board/topologie.h"
#include "play/kleur_schijf.h"

void BordBeeld::MaakSchijven() { Bouw().MaakAlleSchijven(bord_.SchijfWaarden, DeSchijven_, CijferSchijf_); }

void BordBeeld::MaakStrepen() { Bouw().MaakAlleStrepen(DeSchijven_, bord_.SpeelWaarden, StreepVerzameling_); }

// Has to wait until MaakStrepen is done, since that reads disc positions, blank ones included.
// Clearing the handle keeps a destroyed disc from being used later.
void BordBeeld::HaalBlancoWeg() {
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    if (bord_.SchijfWaarden[d] != BlancoSchijf) continue;
    scene_.Destroy(DeSchijven_[d]);
    DeSchijven_[d] = scene::kNone;
  }
}

void BordBeeld::ToonLijn(int lijn) {
  const auto& stukken = StreepVerzameling_[lijn];
  const int stand = bord_.SpeelWaarden[lijn];
  // A bullet shows over its thin line; a thick line replaces the thin one.
  scene_.SetShown(stukken[0], stand != LijnStand::Dik);
  scene_.SetShown(stukken[1], stand == LijnStand::Dik);
  scene_.SetShown(stukken[2], stand == LijnStand::Punt);
}

void BordBeeld::ToonTik(const LijnWijziging& wijziging) {
  const auto& stukken = StreepVerzameling_[wijziging.Lijn];
  // Each case undoes only the state before it in the order thin, thick, bullet, thin. A jump from
  // thick straight to thin would leave the thick piece showing, so such a change needs ToonLijn.
  switch (wijziging.Nieuw) {
    case LijnStand::Dun:
      scene_.SetShown(stukken[2], false);
      break;
    case LijnStand::Dik:
      scene_.SetShown(stukken[1], true);
      scene_.SetShown(stukken[0], false);
      break;
    default:
      scene_.SetShown(stukken[0], true);
      scene_.SetShown(stukken[2], true);
      scene_.SetShown(stukken[1], false);
      break;
  }
}

void BordBeeld::ToonHintStand(const LijnWijziging& wijziging) {
  const auto& stukken = StreepVerzameling_[wijziging.Lijn];
  // The state doubles as the index of the piece, so the LijnStand values and the order in which
  // MaakLijn fills a row must stay aligned.
  scene_.SetShown(stukken[wijziging.Nieuw], true);
  if (wijziging.Nieuw == LijnStand::Dik) scene_.SetShown(stukken[0], false);
}

void BordBeeld::KleurSchijf(int d) {
  int dik = 0;
  int punten = 0;
  for (const int lijn : DeTopologie().SchijfStreepArray[d]) {
    const int stand = bord_.SpeelWaarden[lijn];
    if (stand == LijnStand::Dik) ++dik;
    if (stand == LijnStand::Punt) ++punten;
  }
  // The colour depends on the disc's value and both counts: a 3 with two thick lines and one
  // bullet asks for CijferKleur(3, 2, 1).
  scene_.SetLabelsColour(CijferSchijf_[d], CijferKleur(bord_.SchijfWaarden[d], dik, punten));
}

void BordBeeld::KleurSchijven() {
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    if (bord_.SchijfWaarden[d] <= 5) KleurSchijf(d);
  }
}

void BordBeeld::KleurBuren(const LijnWijziging& wijziging) {
  // Pentagons never carry a number, whatever the record says of them.
  for (const int d : {wijziging.BS1, wijziging.BS2}) {
    if (d <= AantalZeshoeken && bord_.SchijfWaarden[d] <= 5) KleurSchijf(d);
  }
}

void BordBeeld::ToonCijfers(bool getoond) {
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    // Only the numbers 0..5 got a marker when the discs were made.
    const Handle stip = CijferSchijf_[d];
    if (bord_.SchijfWaarden[d] <= 6 && stip != scene::kNone) scene_.SetShown(stip, getoond);
  }
}

void BordBeeld::ToonOpgelost() {
  for (int n = 1; n <= AantalStrepen; ++n) {
    // Piece 1 is left alone, so the thick lines stay visible.
    scene_.SetShown(StreepVerzameling_[n][0], false);
    scene_.SetShown(StreepVerzameling_[n][2], false);
  }
  ToonCijfers(false);
  opgelost_getoond_ = true;
}

void BordBeeld::NeemOpgelostTerug() {
  // Redraws from the states instead of remembering what was hidden, so changes made during the
  // solved look come out right.
  for (int n = 1; n <= AantalStrepen; ++n) ToonLijn(n);
  ToonCijfers(true);
  opgelost_getoond_ = false;
}

void BordBeeld::KleurSchema(int k) {
  const Materiaal schema[5] = {materialen_.Rood, materialen_.Groen, materialen_.Blauw, materialen_.Grijs,
                               materialen_.Zwart};
  // This array's order, not that of Materialen, gives a scheme number its meaning: 1 is Rood, 5 is
  // Zwart. The index is not checked, so k must be in 1..5.
  scene_.SetMaterial(objecten_.Bal, schema[k - 1]);
  scene_.SetMaterial(objecten_.Achtergrond, schema[k - 1]);
}

void BordBeeld::PlaatsAchtergrond(scene::Vec3 plek) { scene_.SetLocalPosition(objecten_.Achtergrond, plek); }

void BordBeeld::ToonBal(bool getoond) { scene_.SetShown(objecten_.Centrum, getoond); }

void BordBeeld::ToonBlokkade(bool getoond) { scene_.SetShown(objecten_.BlokkadeVoorgrond, getoond); }

bool BordBeeld::BlokkadeGetoond() const { return scene_.Shown(objecten_.BlokkadeVoorgrond); }
