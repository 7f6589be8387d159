#include "puzzles/opslag_spellen.h"

namespace {
constexpr const char* kNummerSpel = "NummerSpel";
constexpr const char* kSchermKleur = "SchermKleur";
}  // namespace

std::string OpslagSpellen::StandSleutel(int lijn) { return "StandStatus" + std::to_string(lijn); }

void OpslagSpellen::Laad(scene::Platform& platform) {
  Omgeving = &platform;
  scene::Store& store = platform.store;

  // Above 52 is a number no release of ours wrote: start over at puzzle 1, like a first start.
  const int nummer = store.Read(kNummerSpel);
  if (nummer < 1 || nummer > AantalPuzzels) {
    store.Write(kNummerSpel, 1);
    SpelNummer = 1;
  } else {
    SpelNummer = nummer;
  }

  SpeelWaarden.fill(0);
  SelecteerPuzzel(SpelNummer, AntwoordWaarden, SchijfWaarden);
  FoutTeller = 0;
  BasisFoutTeller = 0;
  for (int n = 1; n <= 810; ++n) {
    // A value above 2 would leave the line where no tap could bring it back: load it thin.
    const int stand = store.Read(StandSleutel(n));
    SpeelWaarden[n] = stand < 1 || stand > 2 ? 0 : stand;
    const bool dik = SpeelWaarden[n] == 1;
    const bool antwoord = AntwoordWaarden[n] == 1;
    if (dik != antwoord) ++FoutTeller;
    if (antwoord) ++BasisFoutTeller;
  }
}

void OpslagSpellen::SpelVooruit() {
  if (++SpelNummer == AantalPuzzels + 1) SpelNummer = 1;
  Omgeving->store.Write(kNummerSpel, SpelNummer);
  HerstartSpel();
}

void OpslagSpellen::SpelTerug() {
  if (--SpelNummer == 0) SpelNummer = AantalPuzzels;
  Omgeving->store.Write(kNummerSpel, SpelNummer);
  HerstartSpel();
}

void OpslagSpellen::HerstartSpel() {
  scene::Store& store = Omgeving->store;
  // The store, not the field, says which puzzle this is.
  SpelNummer = store.Read(kNummerSpel);
  const int kleur = store.Read(kSchermKleur);
  store.DeleteAll();
  store.Write(kNummerSpel, SpelNummer);
  store.Write(kSchermKleur, kleur);
  Omgeving->RequestReload();
}
