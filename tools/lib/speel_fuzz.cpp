#include "lib/speel_fuzz.h"

#include <array>
#include <utility>

#include "board/gemaakte_nummers.h"
#include "lib/spel_op_bal.h"
#include "puzzles/gemaakt_markeringen.h"
#include "puzzles/gemaakt_record.h"
#include "puzzles/opslag_sleutels.h"

void VasteGeneratie::VraagRecord(int nummer, Antwoord antwoord) {
  static constexpr std::pair<int, const char*> kRecords[] = {
#include "lib/speel_fuzz_records.inc"
  };
  constexpr int kAantal = sizeof kRecords / sizeof kRecords[0];
  if (nummer < EersteGemaaktePuzzel || nummer > HoogsteGemaaktePuzzel) {
    antwoord(nummer, "");
    return;
  }
  for (const auto& [gemaakt, record] : kRecords) {
    if (gemaakt == nummer) {
      antwoord(nummer, record);
      return;
    }
  }
  antwoord(nummer, kRecords[nummer % kAantal].second);
}

namespace {

// Reads the bytes in order; past the end every byte reads 0.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Over() const { return at_ >= size_; }
  int Byte() { return at_ < size_ ? data_[at_++] : 0; }
  int Int() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<std::uint32_t>(Byte());
    return static_cast<int>(v);
  }
  // A line 1..810.
  int Lijn() { return (Byte() << 8 | Byte()) % AantalStrepen + 1; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

void VulOpslag(Bytes& b, scene::MemoryStore& store) {
  const int aantal = b.Byte() % 16;
  for (int i = 0; i < aantal; ++i) {
    std::string naam;
    switch (b.Byte() % 8) {
      case 0:
        naam = sleutel::NummerSpel;
        break;
      case 1:
        naam = sleutel::SchermKleur;
        break;
      case 2:
        naam = OpslagSpellen::StandSleutel((b.Byte() << 8 | b.Byte()) % (AantalStrepen + 2));
        break;
      case 3:
        naam = "IetsAnders";
        break;
      case 4: {
        const std::string_view merken[3] = {sleutel::OpgelostLaag, sleutel::OpgelostHoog, sleutel::GemaaktHoogste};
        naam = merken[b.Byte() % 3];
        break;
      }
      case 5:
        naam = sleutel::Genummerd(sleutel::GemaaktOpgelost, b.Byte() % 4);
        break;
      case 6:
        naam = b.Byte() % 2 == 0 ? sleutel::GemaaktNummer : sleutel::GemaaktControle;
        break;
      default:
        naam = OpslagSpellen::StandSleutel(b.Lijn());
        break;
    }
    // Mostly values a release of ours could have written, sometimes anything at all.
    const int waarde = b.Byte() % 4 == 0 ? b.Int() : b.Byte() % 60 - 4;
    store.Write(naam, waarde);
  }
}

// The lines' keys, made once: the store is looked at after every step.
const std::string& StandSleutel(int lijn) {
  static const std::array<std::string, AantalStrepen + 1> kSleutels = [] {
    std::array<std::string, AantalStrepen + 1> sleutels;
    for (int n = 0; n <= AantalStrepen; ++n) sleutels[static_cast<std::size_t>(n)] = OpslagSpellen::StandSleutel(n);
    return sleutels;
  }();
  return kSleutels[static_cast<std::size_t>(lijn)];
}

// A stored line value as the load reads it.
int AlsGeladen(int opgeslagen) { return opgeslagen == LijnStand::Dik || opgeslagen == LijnStand::Punt ? opgeslagen : LijnStand::Dun; }

// How a line's thin piece or bullet, or the number markers, must look beside what the state
// calls for, by what happened to them since the scene start or the last undo or redo: as the
// state calls for; hidden, by the solved look, with no step since that showed them; or
// either, after a hint's end, which may redraw its line whole or leave it as it was.
enum class Aanblik { Volgt, Verborgen, Beide };

// Whether a piece looks as it may. One that may look either way is held from then on to the
// way it looks.
bool Past(Aanblik& aanblik, bool getoond, bool gevraagd) {
  switch (aanblik) {
    case Aanblik::Volgt:
      return getoond == gevraagd;
    case Aanblik::Verborgen:
      return !getoond;
    case Aanblik::Beide:
      if (getoond && !gevraagd) return false;
      if (gevraagd) aanblik = getoond ? Aanblik::Volgt : Aanblik::Verborgen;
      return true;
  }
  return false;
}

// What changed the lines since the last look: a tap, an undo or redo, or anything else.
enum class Door { Tik, Stap, Anders };

// One game played from the bytes, with what the rules need to remember between its steps.
class Speler {
 public:
  explicit Speler(Bytes& b) : b_(b) {}

  std::string Speel();

 private:
  std::string Stap(int soort);
  std::string Controleer();
  std::string ControleerAanblik();
  std::string Herlaad();
  // Frame by frame, so that each scene start is seen.
  void Frames(int n);
  void Tik(int lijn);
  void Druk(scene::WidgetHandle knop);
  void DrukOp(const char* naam);
  // A line chosen among those in a state, or among those that differ from the answer.
  void TikGekozen();
  // Plays every wrong line towards the answer, but for the last few.
  void SpeelNaarAntwoord();

  // A scene start draws every piece as the state calls for, and shows the markers.
  void AanblikBijStart();
  void AanblikNa(Door door);
  void AanblikOverAl(Aanblik aanblik);

  Bytes& b_;
  VasteGeneratie generatie_;
  SpelOpBal spel_{generatie_};
  std::array<scene::Vec2, 3> vingers_{};
  // Per line, its thin piece and its bullet; the thick piece always looks as the state says.
  std::array<std::array<Aanblik, 2>, AantalStrepen + 1> lijnen_{};
  Aanblik cijfers_ = Aanblik::Volgt;
  // The lines at the last look.
  StandRij vorige_{};
  // Whether the scene, a button or a routine may have changed more than the lines since the
  // rules last looked, and the lines they looked at: most steps are presses and frames that
  // change nothing, or taps that change one line.
  bool alles_nakijken_ = true;
  StandRij nagekeken_{};
};

void Speler::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    const bool start = spel_.platform.ReloadRequested();
    if (spel_.platform.routines.Running() > 0) alles_nakijken_ = true;
    spel_.platform.Frame(SpelOpBal::kFrame);
    if (start) {
      AanblikBijStart();
    } else {
      AanblikNa(Door::Anders);
    }
  }
}

void Speler::Tik(int lijn) {
  spel_.Tik(lijn);
  AanblikNa(Door::Tik);
}

void Speler::Druk(scene::WidgetHandle knop) {
  const bool stap = knop == spel_.Panelen().OngedaanKnop() || knop == spel_.Panelen().OpnieuwKnop();
  spel_.Druk(knop);
  alles_nakijken_ = true;
  AanblikNa(stap ? Door::Stap : Door::Anders);
}

void Speler::AanblikOverAl(Aanblik aanblik) {
  for (auto& stukken : lijnen_) stukken.fill(aanblik);
  cijfers_ = aanblik;
}

void Speler::AanblikBijStart() {
  AanblikOverAl(Aanblik::Volgt);
  alles_nakijken_ = true;
  vorige_ = spel_.Bord().SpeelWaarden;
}

void Speler::AanblikNa(Door door) {
  const BordStand& bord = spel_.Bord();
  // Most frames change no line.
  const bool veranderd = bord.SpeelWaarden != vorige_;
  if (veranderd) {
    for (int n = 1; n <= AantalStrepen; ++n) {
      const int stand = bord.SpeelWaarden[n];
      if (stand == vorige_[n]) continue;
      auto& [dun, punt] = lijnen_[n];
      if (door == Door::Tik) {
        // A tap shows and hides just the pieces its own step names: to thin it only hides the
        // bullet, so a thin piece that the solved look hid stays hidden.
        if (stand != LijnStand::Dun) dun = Aanblik::Volgt;
        punt = Aanblik::Volgt;
      } else {
        dun = Aanblik::Beide;
        punt = Aanblik::Beide;
      }
    }
    vorige_ = bord.SpeelWaarden;
  }
  // Undo and redo are ours: after them the board looks as its state calls for.
  if (door == Door::Stap && veranderd) AanblikOverAl(Aanblik::Volgt);
  if (spel_.spel.BordNeemtTikken() && bord.FoutTeller == 0) AanblikOverAl(Aanblik::Verborgen);
}

std::string Speler::Speel() {
  VulOpslag(b_, spel_.store);
  spel_.Start();
  AanblikBijStart();
  for (int stap = 0; !b_.Over(); ++stap) {
    if (std::string fout = Stap(b_.Byte() % 19); !fout.empty()) return fout + " (step " + std::to_string(stap) + ")";
    if (std::string fout = Controleer(); !fout.empty()) return fout + " (step " + std::to_string(stap) + ")";
  }
  Frames(600);
  if (std::string fout = Controleer(); !fout.empty()) return fout + " (at the end)";
  return Herlaad();
}

std::string Speler::Controleer() {
  if (spel_.spel.Beeld() == nullptr) return "no game scene";
  const BordStand& bord = spel_.Bord();
  const bool alles = alles_nakijken_;
  if (!alles && bord.SpeelWaarden == nagekeken_) return {};
  alles_nakijken_ = false;
  for (int n = 1; n <= AantalStrepen; ++n) {
    const int stand = bord.SpeelWaarden[n];
    if (stand < LijnStand::Dun || stand > LijnStand::Punt) return "line " + std::to_string(n) + " in state " + std::to_string(stand);
    // Restart, next and previous wipe the store at once and the board with the reload. A tap
    // writes its own line's key; the reload at the end reads every key again.
    if ((alles || stand != nagekeken_[n]) && !spel_.platform.ReloadRequested() &&
        AlsGeladen(spel_.store.Read(StandSleutel(n))) != stand) {
      return "the store does not hold line " + std::to_string(n) + "'s state " + std::to_string(stand);
    }
  }
  nagekeken_ = bord.SpeelWaarden;
  BordStand herteld = bord;
  TelFouten(herteld);
  if (herteld.FoutTeller != bord.FoutTeller) {
    return "FoutTeller " + std::to_string(bord.FoutTeller) + " where the lines count " + std::to_string(herteld.FoutTeller);
  }
  // A hint shows its pieces as it goes; it is looked at once it has ended.
  if (spel_.spel.BordNeemtTikken() && spel_.platform.routines.Running() == 0) return ControleerAanblik();
  return {};
}

// Every piece as the line's state calls for and every number marker shown, but for what the
// solved look hid: all of it while the board is solved, and after a tap has taken it out of
// the solved state what no step has shown since.
std::string Speler::ControleerAanblik() {
  static constexpr const char* kStanden[3] = {"thin", "thick", "bullet"};
  const BordBeeld& beeld = spel_.Beeld();
  const scene::SceneGraph& g = spel_.platform.scene;
  const BordStand& bord = spel_.Bord();
  const auto fout = [](const std::string& wat, Aanblik aanblik, bool getoond, const char* stuk) {
    return wat + (getoond ? " shows " : " hides ") + stuk +
           (aanblik == Aanblik::Verborgen ? ", hidden by the solved look and shown by no step since" : "");
  };
  for (int n = 1; n <= AantalStrepen; ++n) {
    const int stand = bord.SpeelWaarden[n];
    const auto& stukken = beeld.StreepVerzameling()[n];
    auto& [dun, punt] = lijnen_[n];
    const auto lijn = [&] {
      return "line " + std::to_string(n) + " (" + kStanden[stand] + ", FoutTeller " + std::to_string(bord.FoutTeller) + ")";
    };
    if (const bool dik = g.Shown(stukken[1]); dik != (stand == LijnStand::Dik)) {
      return fout(lijn(), Aanblik::Volgt, dik, "its thick piece");
    }
    const Aanblik was_dun = dun;
    if (const bool getoond = g.Shown(stukken[0]); !Past(dun, getoond, stand != LijnStand::Dik)) {
      return fout(lijn(), was_dun, getoond, "its thin piece");
    }
    const Aanblik was_punt = punt;
    if (const bool getoond = g.Shown(stukken[2]); !Past(punt, getoond, stand == LijnStand::Punt)) {
      return fout(lijn(), was_punt, getoond, "its bullet");
    }
  }
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    // Only the numbers 0..5 have a marker.
    const scene::Handle stip = beeld.CijferSchijf()[d];
    if (stip == scene::kNone || bord.SchijfWaarden[d] > 6) continue;
    const Aanblik was = cijfers_;
    if (const bool getoond = g.Shown(stip); !Past(cijfers_, getoond, true)) {
      return fout("disc " + std::to_string(d) + " (FoutTeller " + std::to_string(bord.FoutTeller) + ")", was, getoond,
                  "its number marker");
    }
  }
  return {};
}

// A reload must bring back exactly the board that was there.
std::string Speler::Herlaad() {
  // A change of puzzle already asked for comes first: it is meant to change the board.
  if (spel_.platform.ReloadRequested()) Frames(8);
  const BordStand voor = spel_.Bord();
  spel_.platform.RequestReload();
  Frames(8);
  const BordStand& na = spel_.Bord();
  if (na.SpelNummer != voor.SpelNummer || na.SpeelWaarden != voor.SpeelWaarden || na.FoutTeller != voor.FoutTeller) {
    return "a reload changed the board";
  }
  return {};
}

void Speler::DrukOp(const char* naam) {
  const scene::WidgetHandle knop = spel_.platform.widgets.Find(naam);
  if (knop != scene::kNoWidget) Druk(knop);
}

void Speler::TikGekozen() {
  const BordStand& bord = spel_.Bord();
  // 0..2 a line state, 3 a line the answer would change.
  const int soort = b_.Byte() % 4;
  std::array<int, AantalStrepen> lijnen{};
  int aantal = 0;
  for (int n = 1; n <= AantalStrepen; ++n) {
    const int stand = bord.SpeelWaarden[n];
    const bool fout = (stand == LijnStand::Dik) != (bord.AntwoordWaarden[n] == 1);
    if (soort == 3 ? fout : stand == soort) lijnen[static_cast<std::size_t>(aantal++)] = n;
  }
  const int keuze = b_.Byte();
  if (aantal > 0) Tik(lijnen[static_cast<std::size_t>(keuze % aantal)]);
}

void Speler::SpeelNaarAntwoord() {
  int over = b_.Byte() % 4;
  const BordStand& bord = spel_.Bord();
  for (int n = AantalStrepen; n >= 1; --n) {
    // Thin to thick is one tap, bullet to thick two; thick to not thick goes to the bullet.
    const int tikken = bord.AntwoordWaarden[n] == 1 ? (bord.SpeelWaarden[n] == LijnStand::Dun   ? 1
                                                       : bord.SpeelWaarden[n] == LijnStand::Punt ? 2
                                                                                                 : 0)
                                                    : bord.SpeelWaarden[n] == LijnStand::Dik ? 1 : 0;
    if (tikken == 0) continue;
    if (over > 0) {
      --over;
      continue;
    }
    for (int t = 0; t < tikken; ++t) Tik(n);
  }
}

std::string Speler::Stap(int soort) {
  switch (soort) {
    case 0:
    case 1:
    case 2:
    case 3:
      Tik(b_.Lijn());
      return {};
    case 4: {
      const auto vinger = static_cast<std::size_t>(b_.Byte() % 3);
      vingers_[vinger] = {static_cast<float>(b_.Byte()), static_cast<float>(b_.Byte())};
      spel_.platform.PressBegin(static_cast<int>(vinger), spel_.Stuk(b_.Lijn(), 3), vingers_[vinger]);
      return {};
    }
    case 5: {
      const auto vinger = static_cast<std::size_t>(b_.Byte() % 3);
      const scene::Vec2 waar = vingers_[vinger];
      spel_.platform.PressEnd(static_cast<int>(vinger), {waar.x + static_cast<float>(b_.Byte() % 10), waar.y});
      AanblikNa(Door::Tik);
      return {};
    }
    case 6:
      Frames(1 + b_.Byte() % 30);
      return {};
    case 7:
      Frames(60 * (b_.Byte() % 8));
      return {};
    case 8: {
      // Often many hints in a row, each played to its end: the deeper deductions only come
      // once the plain ones have done their part.
      const int hints = b_.Byte() % 17;
      if (hints == 0) Druk(spel_.Panelen().HintKnop());
      for (int h = 0; h < hints; ++h) {
        // A reload asked for before the step runs in its first frame.
        Druk(spel_.Panelen().HintKnop());
        for (int f = 0; f < 600 && spel_.platform.routines.Running() > 0; ++f) Frames(1);
      }
      return {};
    }
    case 9:
      Druk(spel_.Panelen().MenuKnop());
      return {};
    case 10:
      Druk(spel_.Panelen().TerugText());
      return {};
    case 11: {
      const scene::WidgetHandle knoppen[3] = {spel_.Panelen().HerstartSpelKnop(), spel_.Panelen().VolgendSpelText(),
                                              spel_.Panelen().VorigSpelText()};
      Druk(knoppen[b_.Byte() % 3]);
      return {};
    }
    case 12: {
      const char* kleuren[5] = {"KleurRood", "KleurGroen", "KleurBlauw", "KleurGrijs", "KleurZwart"};
      DrukOp(kleuren[b_.Byte() % 5]);
      return {};
    }
    case 13: {
      const scene::WidgetHandle knoppen[3] = {spel_.Panelen().TavrinKnopText(), spel_.Panelen().TavrinTerugText(),
                                              spel_.Panelen().TerugNaarSpelText()};
      Druk(knoppen[b_.Byte() % 3]);
      return {};
    }
    case 14:
      return Herlaad();
    case 15:
      Druk(b_.Byte() % 2 == 0 ? spel_.Panelen().OngedaanKnop() : spel_.Panelen().OpnieuwKnop());
      return {};
    case 16: {
      const scene::WidgetHandle knoppen[4] = {spel_.Panelen().LijstKnop(), spel_.Panelen().SpelLijstMeer(),
                                              spel_.Panelen().SpelLijstNieuw(), spel_.Panelen().SpelLijstTerug()};
      const int keuze = b_.Byte() % 5;
      Druk(keuze < 4 ? knoppen[keuze]
                     : spel_.Panelen().SpelLijstNummers()[static_cast<std::size_t>(1 + b_.Byte() % AantalPuzzels)]);
      return {};
    }
    case 17:
      TikGekozen();
      return {};
    default:
      SpeelNaarAntwoord();
      return {};
  }
}

}  // namespace

std::string SpeelOpBytes(const std::uint8_t* data, std::size_t size) {
  Bytes b(data, size);
  return Speler(b).Speel();
}
