#include "generator.h"

#include <algorithm>

#include "board/topologie.h"
#include "lus_groei.h"
#include "oplosser.h"
#include "weghalen.h"

namespace {

constexpr int kMaxPogingen = 400;
constexpr int kLussenPerKeus = 24;
constexpr int kMaxUitsluitingen = 6;

CijferTelling VolleTelling(const AntwoordRij& antwoord) {
  const Topologie& t = DeTopologie();
  CijferTelling c{};
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    int dik = 0;
    for (int lijn : t.SchijfStreepArray[d]) dik += antwoord[lijn];
    ++c[dik];
  }
  return c;
}

// How much removing a loop leaves to do, weighted by how hard each digit is to take off the
// board; -1 when the loop lacks discs of some digit the profile needs.
int Werk(const Profiel& p, const CijferTelling& vol) {
  int werk = 0;
  for (int v = 0; v < 6; ++v) {
    const int nodig = p.Vast ? p.Cijfers[v] : p.Cijfers[v] * p.Getallen / Som(p.Cijfers);
    if (vol[v] < nodig) return -1;
    werk += kHardheid[v] * (vol[v] - nodig);
  }
  return werk;
}

// Several loops grown from independent streams; the one that leaves the least removal work.
bool KiesLus(const Profiel& p, Toeval& toeval, AntwoordRij& antwoord) {
  int beste = -1;
  for (int i = 0; i < kLussenPerKeus; ++i) {
    Toeval stroom = toeval.Afgeleid();
    AntwoordRij kandidaat{};
    if (!GroeiLus({p.Lengte, p.Binnen, p.GatLengte}, stroom, kandidaat)) continue;
    const int werk = Werk(p, VolleTelling(kandidaat));
    if (werk >= 0 && (beste < 0 || werk < beste)) {
      beste = werk;
      antwoord = kandidaat;
    }
  }
  return beste >= 0;
}

// Unique for one loop; for a two-loop answer, no single loop at all. A second solution that
// the numbers read differently from the answer is shut out by putting one of those numbers back.
bool MaakEenduidig(const Profiel& p, const AntwoordRij& antwoord, Weghaler& weghaler, const SchijfRij& schijven) {
  const int toegestaan = p.GatLengte > 0 ? 0 : 1;
  for (int i = 0; i < kMaxUitsluitingen; ++i) {
    const OplosUitkomst o = TelOplossingen(schijven, LusEis::EenLus, toegestaan + 1);
    if (o.Oplossingen <= toegestaan) return p.GatLengte > 0 || o.Eerste == antwoord;
    const bool eersteIsAntwoord = p.GatLengte == 0 && o.Eerste == antwoord;
    if (eersteIsAntwoord || !weghaler.SluitUit(o.Eerste)) return false;
  }
  return false;
}

}  // namespace

int Moeilijkheid(const HintKetenUitkomst& keten) {
  int laat = 0;
  for (int stap = 9; stap <= 18; ++stap) laat += keten.PerStap[static_cast<std::size_t>(stap)];
  return keten.Hints == 0 ? 0 : 1000 * laat / keten.Hints;
}

GeneratorUitkomst Genereer(const Profiel& profiel) {
  GeneratorUitkomst uit;
  Toeval toeval(profiel.Zaad);
  while (uit.Pogingen < kMaxPogingen) {
    ++uit.Pogingen;
    Toeval poging = toeval.Afgeleid();
    if (!KiesLus(profiel, poging, uit.Antwoord)) continue;
    Weghaler weghaler(profiel, uit.Antwoord, uit.Schijven, poging);
    weghaler.HaalWeg();
    if (profiel.Vast) weghaler.Herstel();
    const bool eenduidig = Voldoet(profiel, Tel(uit.Schijven)) &&
                           MaakEenduidig(profiel, uit.Antwoord, weghaler, uit.Schijven);
    uit.Ketens += weghaler.Ketens();
    if (!eenduidig || !Voldoet(profiel, Tel(uit.Schijven))) continue;
    uit.Keten = VolgHintKeten(uit.Antwoord, uit.Schijven);
    uit.Gelukt = KetenLost(uit.Antwoord, uit.Schijven, profiel.GatLengte > 0);
    if (uit.Gelukt) return uit;
  }
  return uit;
}
