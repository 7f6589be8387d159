#include "puzzles/opslag_spellen.h"

namespace {
constexpr const char* kNummerSpel = "NummerSpel";
constexpr const char* kSchermKleur = "SchermKleur";

// The solved marks, 26 puzzles to a key: puzzles 1..26 in "OpgelostLaag", 27..52 in
// "OpgelostHoog", puzzle n at bit (n - 1) % 26 of its key.
constexpr const char* kOpgelost[2] = {"OpgelostLaag", "OpgelostHoog"};
constexpr int kPerSleutel = 26;
constexpr std::int64_t kSleutelBits = (std::int64_t{1} << kPerSleutel) - 1;

// A negative value is no mark of ours; bits past the key's 26 puzzles are dropped.
std::uint64_t LeesMarkering(int opgeslagen) {
  return opgeslagen < 0 ? 0 : static_cast<std::uint64_t>(opgeslagen & kSleutelBits);
}
}  // namespace

std::string OpslagSpellen::StandSleutel(int lijn) { return "StandStatus" + std::to_string(lijn); }

void OpslagSpellen::Laad() {
  scene::Store& store = Omgeving.store;
  opgelost_ = LeesMarkering(store.Read(kOpgelost[0])) | LeesMarkering(store.Read(kOpgelost[1])) << kPerSleutel;

  // A number no release of ours wrote: start over at puzzle 1 with a clean board, as a
  // restart would, so another puzzle's lines never show on it.
  const int nummer = store.Read(kNummerSpel);
  if (nummer < 1 || nummer > AantalPuzzels) {
    const int kleur = store.Read(kSchermKleur);
    store.DeleteAll();
    store.Write(kNummerSpel, 1);
    if (kleur != 0) store.Write(kSchermKleur, kleur);
    BewaarOpgelost();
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
  if (Bord.FoutTeller == 0) MarkeerOpgelost();
}

void OpslagSpellen::SpelVooruit() { GaNaarSpel(Bord.SpelNummer == AantalPuzzels ? 1 : Bord.SpelNummer + 1); }

void OpslagSpellen::SpelTerug() { GaNaarSpel(Bord.SpelNummer == 1 ? AantalPuzzels : Bord.SpelNummer - 1); }

void OpslagSpellen::GaNaarSpel(int nummer) {
  if (nummer < 1 || nummer > AantalPuzzels) return;
  Bord.SpelNummer = nummer;
  Omgeving.store.Write(kNummerSpel, nummer);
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
  BewaarOpgelost();
  Omgeving.RequestReload();
}

bool OpslagSpellen::IsOpgelost(int nummer) const {
  return nummer >= 1 && nummer <= AantalPuzzels && (opgelost_ >> (nummer - 1) & 1) != 0;
}

void OpslagSpellen::MarkeerOpgelost() {
  const int nummer = Bord.SpelNummer;
  if (IsOpgelost(nummer) || nummer < 1 || nummer > AantalPuzzels) return;
  opgelost_ |= std::uint64_t{1} << (nummer - 1);
  const int sleutel = (nummer - 1) / kPerSleutel;
  Omgeving.store.Write(kOpgelost[sleutel], static_cast<int>(opgelost_ >> (sleutel * kPerSleutel) & kSleutelBits));
}

void OpslagSpellen::BewaarOpgelost() {
  // Nothing solved yet leaves the store as the design's keys alone would.
  for (int sleutel = 0; sleutel < 2; ++sleutel) {
    const auto bits = static_cast<int>(opgelost_ >> (sleutel * kPerSleutel) & kSleutelBits);
    if (bits != 0) Omgeving.store.Write(kOpgelost[sleutel], bits);
  }
}
