#include "puzzles/opslag_spellen.h"

#include <utility>

#include "puzzles/gemaakt_record.h"
#include "puzzles/opslag_sleutels.h"
#include "puzzles/record_tekst.h"

namespace {
// The solved marks, 26 puzzles to a key, in two halves: puzzles 1..26 under
// sleutel::OpgelostLaag, 27..52 under sleutel::OpgelostHoog, puzzle n at bit (n - 1) % 26 of
// its key.
constexpr int kPerSleutel = 26;
constexpr std::int64_t kSleutelBits = (std::int64_t{1} << kPerSleutel) - 1;

// A negative value is no mark of ours; bits past the key's 26 puzzles are dropped.
std::uint64_t LeesMarkering(int opgeslagen) {
  return opgeslagen < 0 ? 0 : static_cast<std::uint64_t>(opgeslagen & kSleutelBits);
}

std::string_view OpgelostSleutel(int helft) { return helft == 0 ? sleutel::OpgelostLaag : sleutel::OpgelostHoog; }
}  // namespace

std::string OpslagSpellen::StandSleutel(int lijn) { return sleutel::Genummerd(sleutel::StandStatus, lijn); }

bool OpslagSpellen::Laad() {
  scene::Store& store = Omgeving.store;
  // Every change of puzzle and every reload comes through here.
  statistiek_.Bewaar();
  opgelost_ = LeesMarkering(store.Read(sleutel::OpgelostLaag)) | LeesMarkering(store.Read(sleutel::OpgelostHoog)) << kPerSleutel;
  const int hoogste = store.Read(sleutel::GemaaktHoogste);
  hoogste_gemaakt_ = hoogste < EersteGemaaktePuzzel || hoogste > HoogsteGemaaktePuzzel ? 0 : hoogste;

  // None stored (or below 1) is a first start at puzzle 1, whose stored lines are read as
  // they are. A number above ours no release wrote: start over at puzzle 1 with a clean
  // board, as a restart would, so another puzzle's lines never show on it. A day's puzzle
  // plays on whatever the date is now: the player began it on its day.
  const int nummer = store.Read(sleutel::NummerSpel);
  if (nummer < 1) {
    store.Write(sleutel::NummerSpel, 1);
    Bord.SpelNummer = 1;
  } else if (nummer > AantalPuzzels && !IsGemaakt(nummer)) {
    Wis(1);
    Bord.SpelNummer = 1;
  } else {
    Bord.SpelNummer = nummer;
  }

  // Each load settles the wait from the store as it is now. An answer that came since is
  // played only by a load of its own puzzle: when another tab has moved the store on, it is
  // no longer the player's to act on.
  wacht_op_ = 0;
  Antwoord antwoord = std::exchange(antwoord_, Antwoord{});
  Bord.SpeelWaarden.fill(LijnStand::Dun);
  if (Bord.SpelNummer > AantalPuzzels &&
      !LeesGemaaktRecord(store, Bord.SpelNummer, Bord.AntwoordWaarden, Bord.SchijfWaarden)) {
    if (antwoord.Nummer != Bord.SpelNummer) {
      wacht_op_ = Bord.SpelNummer;
      laadt_ = true;
      VraagRecord(Bord.SpelNummer);
      laadt_ = false;
      // A front end that answers at once has answered by now.
      antwoord = std::exchange(antwoord_, Antwoord{});
      if (antwoord.Nummer != Bord.SpelNummer) return false;
    }
    if (LeesRecordTekst(antwoord.Tekst, Bord.AntwoordWaarden, Bord.SchijfWaarden)) {
      BewaarGemaaktRecord(store, Bord.SpelNummer, Bord.AntwoordWaarden, Bord.SchijfWaarden);
    } else {
      // Back to the catalogue's last puzzle, where the game can always go on: a move like
      // next, which leaves no steps to take back.
      mislukt_ = Bord.SpelNummer;
      Geschiedenis.Wis();
      Wis(AantalPuzzels);
      Bord.SpelNummer = AantalPuzzels;
    }
  }
  if (Bord.SpelNummer <= AantalPuzzels) SelecteerPuzzel(Bord.SpelNummer, Bord.AntwoordWaarden, Bord.SchijfWaarden);
  for (int n = 1; n <= AantalStrepen; ++n) {
    // A value above 2 would leave the line where no tap could bring it back: load it thin.
    const int stand = store.Read(StandSleutel(n));
    Bord.SpeelWaarden[n] = stand < LijnStand::Dik || stand > LijnStand::Punt ? LijnStand::Dun : stand;
  }
  if (Bord.SpelNummer > hoogste_gemaakt_ && Bord.SpelNummer > AantalPuzzels && Bord.SpelNummer <= HoogsteGemaaktePuzzel) {
    hoogste_gemaakt_ = Bord.SpelNummer;
    store.Write(sleutel::GemaaktHoogste, hoogste_gemaakt_);
  }
  TelFouten(Bord);
  if (Bord.FoutTeller == 0) MarkeerOpgelost();
  const int volgende = Bord.SpelNummer + 1;
  if (volgende >= EersteGemaaktePuzzel && volgende <= HoogsteGemaaktePuzzel && vooruit_.Nummer != volgende) {
    VraagRecord(volgende);
  }
  return true;
}

void OpslagSpellen::VraagRecord(int nummer) {
  if (generatie_ == nullptr) {
    OntvangRecord(nummer, "");
    return;
  }
  generatie_->VraagRecord(nummer, [this](int n, const std::string& tekst) { OntvangRecord(n, tekst); });
}

void OpslagSpellen::OntvangRecord(int nummer, const std::string& tekst) {
  if (nummer == wacht_op_) {
    // Kept or failed by the load it starts, not here: by then this tab has followed any other
    // tab's move.
    wacht_op_ = 0;
    antwoord_ = {nummer, tekst};
    if (!laadt_) Omgeving.RequestReload();
    return;
  }
  // Any other answer feeds at most the puzzle made ahead.
  Record record{nummer};
  if (nummer == Bord.SpelNummer + 1 && LeesRecordTekst(tekst, record.Antwoord, record.Schijven)) vooruit_ = record;
}

int OpslagSpellen::NeemMislukt() {
  const int nummer = mislukt_;
  mislukt_ = 0;
  return nummer;
}

// The catalogue goes round from 52 to 1; the generated puzzles lead on from 53 and back to 52.
// A day's puzzle stands beside the numbers: next leads on where the list's MORE PUZZLES does,
// previous back to the catalogue's last.
void OpslagSpellen::SpelVooruit() {
  const int nummer = Bord.SpelNummer;
  if (IsDagNummer(nummer)) {
    GaNaarSpel(HoogsteGemaakt());
    return;
  }
  GaNaarSpel(nummer == AantalPuzzels || nummer == HoogsteGemaaktePuzzel ? 1 : nummer + 1);
}

void OpslagSpellen::SpelTerug() {
  const int nummer = Bord.SpelNummer;
  GaNaarSpel(nummer == 1 || IsDagNummer(nummer) ? AantalPuzzels : nummer - 1);
}

void OpslagSpellen::GaNaarSpel(int nummer) {
  if (nummer < 1 || (nummer > AantalPuzzels && !IsGemaakt(nummer))) return;
  Geschiedenis.Wis();
  Bord.SpelNummer = nummer;
  Omgeving.store.Write(sleutel::NummerSpel, nummer);
  Herstart();
}

void OpslagSpellen::HerstartSpel() {
  Geschiedenis.LegHerstart(Bord.SpelNummer, Bord.SpeelWaarden);
  Herstart();
}

void OpslagSpellen::Herstart() {
  // The store, not the field, says which puzzle this is.
  Bord.SpelNummer = Omgeving.store.Read(sleutel::NummerSpel);
  Wis(Bord.SpelNummer);
  Omgeving.RequestReload();
}

void OpslagSpellen::Wis(int nummer) {
  scene::Store& store = Omgeving.store;
  const int kleur = store.Read(sleutel::SchermKleur);
  for (int n = 1; n <= AantalStrepen; ++n) store.Delete(StandSleutel(n));
  // An earlier build's count of the generated puzzles solved.
  store.Delete(sleutel::GemaaktOpgelost);
  store.Delete(sleutel::GemaaktGeteld);
  // The generated record of the puzzle to come survives the wipe: kept for a restart, made
  // ahead for next.
  Record gemaakt{nummer};
  if (nummer <= AantalPuzzels || !LeesGemaaktRecord(store, nummer, gemaakt.Antwoord, gemaakt.Schijven)) {
    if (nummer > AantalPuzzels && vooruit_.Nummer == nummer) {
      BewaarGemaaktRecord(store, nummer, vooruit_.Antwoord, vooruit_.Schijven);
    } else {
      WisGemaaktRecord(store);
    }
  }
  statistiek_.WisPoging();
  store.Write(sleutel::NummerSpel, nummer);
  store.Write(sleutel::SchermKleur, kleur);
}

bool OpslagSpellen::StaatOpgeslagen(int lijn, int stand) const {
  const scene::Store& store = Omgeving.store;
  return Bord.SpeelWaarden[lijn] == stand && store.Read(StandSleutel(lijn)) == stand && store.Read(sleutel::NummerSpel) == Bord.SpelNummer;
}

void OpslagSpellen::EldersGewijzigd() {
  gemaakt_opgelost_.Vergeet();
  dagen_.Vergeet();
}

bool OpslagSpellen::IsOpgelost(int nummer) const {
  if (IsDagNummer(nummer)) return dagen_.IsOpgelost(nummer);
  if (nummer > AantalPuzzels) return gemaakt_opgelost_.IsOpgelost(nummer);
  return nummer >= 1 && (opgelost_ >> (nummer - 1) & 1) != 0;
}

void OpslagSpellen::MarkeerOpgelost() {
  const int nummer = Bord.SpelNummer;
  if (IsDagNummer(nummer)) {
    dagen_.Markeer(nummer);
    return;
  }
  if (nummer > AantalPuzzels) {
    gemaakt_opgelost_.Markeer(nummer);
    return;
  }
  if (IsOpgelost(nummer) || nummer < 1) return;
  // Into the key as it is stored by now, so that another tab's marks there stay.
  const int helft = (nummer - 1) / kPerSleutel;
  const int schuif = helft * kPerSleutel;
  opgelost_ |= (LeesMarkering(Omgeving.store.Read(OpgelostSleutel(helft))) << schuif) | std::uint64_t{1} << (nummer - 1);
  Omgeving.store.Write(OpgelostSleutel(helft), static_cast<int>(opgelost_ >> schuif & kSleutelBits));
}
