#include "lib/speel_fuzz.h"

#include <array>
#include <utility>

#include "lib/spel_op_bal.h"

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
    std::string sleutel;
    switch (b.Byte() % 5) {
      case 0:
        sleutel = "NummerSpel";
        break;
      case 1:
        sleutel = "SchermKleur";
        break;
      case 2:
        sleutel = OpslagSpellen::StandSleutel((b.Byte() << 8 | b.Byte()) % (AantalStrepen + 2));
        break;
      case 3:
        sleutel = "IetsAnders";
        break;
      default:
        sleutel = OpslagSpellen::StandSleutel(b.Lijn());
        break;
    }
    // Mostly values a release of ours could have written, sometimes anything at all.
    const int waarde = b.Byte() % 4 == 0 ? b.Int() : b.Byte() % 60 - 4;
    store.Write(sleutel, waarde);
  }
}

// A stored line value as the load reads it.
int AlsGeladen(int opgeslagen) { return opgeslagen == LijnStand::Dik || opgeslagen == LijnStand::Punt ? opgeslagen : LijnStand::Dun; }

std::string Controleer(SpelOpBal& spel) {
  const SpelOpzet* o = spel.spel.Opzet();
  if (o == nullptr) return "no game scene";
  const BordStand& bord = spel.Bord();
  for (int n = 1; n <= AantalStrepen; ++n) {
    const int stand = bord.SpeelWaarden[n];
    if (stand < LijnStand::Dun || stand > LijnStand::Punt) return "line " + std::to_string(n) + " in state " + std::to_string(stand);
    // Restart, next and previous wipe the store at once and the board with the reload.
    if (!spel.platform.ReloadRequested() && AlsGeladen(spel.store.Read(OpslagSpellen::StandSleutel(n))) != stand) {
      return "the store does not hold line " + std::to_string(n) + "'s state " + std::to_string(stand);
    }
  }
  BordStand herteld = bord;
  TelFouten(herteld);
  if (herteld.FoutTeller != bord.FoutTeller) {
    return "FoutTeller " + std::to_string(bord.FoutTeller) + " where the lines count " + std::to_string(herteld.FoutTeller);
  }
  if (o->BouwKlaar && bord.FoutTeller == 0 && spel.platform.routines.Running() == 0) {
    const scene::SceneGraph& g = spel.platform.scene;
    for (int n = 1; n <= AantalStrepen; ++n) {
      if (g.Shown(o->StreepVerzameling[n][0]) || g.Shown(o->StreepVerzameling[n][2])) {
        return "solved, but line " + std::to_string(n) + " shows thin or a bullet";
      }
    }
  }
  return {};
}

// A reload must bring back exactly the board that was there.
std::string Herlaad(SpelOpBal& spel) {
  // A change of puzzle already asked for comes first: it is meant to change the board.
  if (spel.platform.ReloadRequested()) spel.HerlaadEnBouw();
  const BordStand voor = spel.Bord();
  spel.platform.RequestReload();
  spel.HerlaadEnBouw();
  const BordStand& na = spel.Bord();
  if (na.SpelNummer != voor.SpelNummer || na.SpeelWaarden != voor.SpeelWaarden || na.FoutTeller != voor.FoutTeller) {
    return "a reload changed the board";
  }
  return {};
}

void DrukKnop(SpelOpBal& spel, const char* naam) {
  const scene::WidgetHandle knop = spel.platform.widgets.Find(naam);
  if (knop != scene::kNoWidget) spel.Druk(knop);
}

void Stap(int soort, Bytes& b, SpelOpBal& spel, std::array<scene::Vec2, 3>& vingers) {
  SpelOpzet& o = spel.Opzet();
  switch (soort) {
    case 0:
    case 1:
    case 2:
    case 3:
      spel.Tik(b.Lijn());
      return;
    case 4: {
      const int vinger = b.Byte() % 3;
      vingers[static_cast<std::size_t>(vinger)] = {static_cast<float>(b.Byte()), static_cast<float>(b.Byte())};
      spel.platform.PressBegin(vinger, o.StreepVerzameling[b.Lijn()][3], vingers[static_cast<std::size_t>(vinger)]);
      return;
    }
    case 5: {
      const int vinger = b.Byte() % 3;
      const scene::Vec2 waar = vingers[static_cast<std::size_t>(vinger)];
      spel.platform.PressEnd(vinger, {waar.x + static_cast<float>(b.Byte() % 10), waar.y});
      return;
    }
    case 6:
      spel.Frames(1 + b.Byte() % 30);
      return;
    case 7:
      spel.Wacht(b.Byte() % 8);
      return;
    case 8:
      spel.Druk(o.HintKnop);
      return;
    case 9:
      spel.Druk(o.MenuKnop);
      return;
    case 10:
      spel.Druk(o.TerugText);
      return;
    case 11: {
      const scene::WidgetHandle knoppen[3] = {o.HerstartSpelKnop, o.VolgendSpelText, o.VorigSpelText};
      spel.Druk(knoppen[b.Byte() % 3]);
      return;
    }
    case 12: {
      const char* kleuren[5] = {"KleurRood", "KleurGroen", "KleurBlauw", "KleurGrijs", "KleurZwart"};
      DrukKnop(spel, kleuren[b.Byte() % 5]);
      return;
    }
    case 13: {
      const scene::WidgetHandle knoppen[3] = {o.TavrinKnopText, o.TavrinTerugText, o.TerugNaarSpelText};
      spel.Druk(knoppen[b.Byte() % 3]);
      return;
    }
    default:
      return;
  }
}

}  // namespace

std::string SpeelOpBytes(const std::uint8_t* data, std::size_t size) {
  Bytes b(data, size);
  SpelOpBal spel;
  VulOpslag(b, spel.store);
  spel.Start();
  std::array<scene::Vec2, 3> vingers{};
  for (int stap = 0; stap < 400 && !b.Over(); ++stap) {
    const int soort = b.Byte() % 15;
    if (soort == 14) {
      if (std::string fout = Herlaad(spel); !fout.empty()) return fout + " (step " + std::to_string(stap) + ")";
    } else {
      Stap(soort, b, spel, vingers);
    }
    if (std::string fout = Controleer(spel); !fout.empty()) return fout + " (step " + std::to_string(stap) + ")";
  }
  spel.Wacht(10);
  if (std::string fout = Controleer(spel); !fout.empty()) return fout + " (at the end)";
  return Herlaad(spel);
}
