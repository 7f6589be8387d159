#include "puzzles/opslag_spellen.h"

namespace {
constexpr const char* kNummerSpel = "NummerSpel";
constexpr const char* kSchermKleur = "SchermKleur";
}  // namespace

std::string OpslagSpellen::StandSleutel(int lijn) { return "StandStatus" + std::to_string(lijn); }

void OpslagSpellen::Laad() {
  scene::Store& store = Omgeving.store;

  // A number no release of ours wrote: start over at puzzle 1 with a clean board, as a
  // restart would, so another puzzle's lines never show on it.
  const int nummer = store.Read(kNummerSpel);
  if (nummer < 1 || nummer > AantalPuzzels) {
    const int kleur = store.Read(kSchermKleur);
    store.DeleteAll();
    store.Write(kNummerSpel, 1);
    if (kleur != 0) store.Write(kSchermKleur, kleur);
    Bord.SpelNummer = 1;
  } else {
    Bord.SpelNummer = nummer;
  }

  Bord.SpeelWaarden.fill(LijnStand::Dun);
  SelecteerPuzzel(Bord.SpelNummer, Bord.AntwoordWaarden, Bord.SchijfWaarden);
  for (int n = 1; n <= AantalStrepen; ++n) {
    // A value above 2 would leave the line where no tap could bring it back: load it thin.
    const int stand = store.Read(StandSleutel(n));
    Bord.SpeelWaarden[n] = stand < LijnStand::Dik || stand > LijnStand::Punt ? LijnStand::Dun : stand;
  }
  TelFouten(Bord);
}

void OpslagSpellen::SpelVooruit() {
  if (++Bord.SpelNummer == AantalPuzzels + 1) Bord.SpelNummer = 1;
  Omgeving.store.Write(kNummerSpel, Bord.SpelNummer);
  HerstartSpel();
}

void OpslagSpellen::SpelTerug() {
  if (--Bord.SpelNummer == 0) Bord.SpelNummer = AantalPuzzels;
  Omgeving.store.Write(kNummerSpel, Bord.SpelNummer);
  HerstartSpel();
}

void OpslagSpellen::HerstartSpel() {
  scene::Store& store = Omgeving.store;
  // The store, not the field, says which puzzle this is.
  Bord.SpelNummer = store.Read(kNummerSpel);
  const int kleur = store.Read(kSchermKleur);
  store.DeleteAll();
  store.Write(kNummerSpel, Bord.SpelNummer);
  store.Write(kSchermKleur, kleur);
  Omgeving.RequestReload();
}
