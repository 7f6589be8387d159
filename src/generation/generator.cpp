#include "generation/generator.h"

#include <algorithm>
#include <vector>

#include "generation/lus_groei.h"
#include "generation/oplosser.h"
#include "generation/weghalen.h"

namespace {

constexpr int kMaxNadruk = 12;

// How much removing a loop leaves to do, weighted by how hard each digit is to take off the
// board; -1 when the loop lacks discs of some digit the profile needs.
int Werk(const Profiel& p, const CijferTelling& vol) {
  const CijferTelling nodig = Doel(p);
  int werk = 0;
  for (int v = 0; v < 6; ++v) {
    if (!p.VolleMixNodig && v > 0 && vol[v] < nodig[v]) continue;
    if (vol[v] < nodig[v]) return -1;
    werk += kHardheid[v] * (vol[v] - nodig[v]);
  }
  return werk;
}

// Several loops grown from independent streams; the one that leaves the least removal work.
bool KiesLus(const Profiel& p, Toeval& toeval, AntwoordRij& antwoord) {
  int beste = -1;
  for (int i = 0; i < p.LussenPerKeus; ++i) {
    Toeval stroom = toeval.Afgeleid();
    AntwoordRij kandidaat{};
    if (!GroeiLus({p.Lengte, p.Binnen, p.GatLengte}, stroom, kandidaat)) continue;
    const int werk = Werk(p, Tel(VolleGetallen(kandidaat)));
    if (werk >= 0 && (beste < 0 || werk < beste)) {
      beste = werk;
      antwoord = kandidaat;
    }
  }
  return beste >= 0;
}

// Unique for one loop; for a two-loop answer, no single loop at all. Only the count of
// solutions is read, never which other solution the solver met first, so a record does not
// change when the solver's search order does.
bool Eenduidig(const Profiel& p, const AntwoordRij& antwoord, const SchijfRij& schijven) {
  const OplosUitkomst o = TelOplossingen(schijven, LusEis::EenLus, 2);
  return p.GatLengte > 0 ? o.Oplossingen == 0 : o.Oplossingen == 1 && o.Eerste == antwoord;
}

// The chain can solve a board by a step that happens to be right although the numbers admit a
// second loop. A number where the two loops differ rules the other one out, which costs far
// less than a fresh loop; only profiles that may keep more numbers take this road.
void MaakEenduidig(const AntwoordRij& antwoord, SchijfRij& schijven, Toeval& toeval) {
  constexpr int kMaxTerug = 6;
  const SchijfRij vol = VolleGetallen(antwoord);
  for (int keer = 0; keer < kMaxTerug; ++keer) {
    const OplosUitkomst o = TelOplossingen(schijven, LusEis::EenLus, 2);
    if (o.Oplossingen != 2) return;
    const SchijfRij ander = VolleGetallen(o.Eerste == antwoord ? o.Tweede : o.Eerste);
    std::vector<int> verschil;
    for (int d = 1; d <= AantalZeshoeken; ++d) {
      if (schijven[d] == BlancoSchijf && ander[d] != vol[d]) verschil.push_back(d);
    }
    if (verschil.empty()) return;
    const int d = verschil[static_cast<std::size_t>(toeval.Onder(static_cast<int>(verschil.size())))];
    schijven[d] = vol[d];
  }
}

}  // namespace

GeneratorUitkomst Genereer(const Profiel& profiel) {
  GeneratorUitkomst uit;
  Toeval toeval(profiel.Zaad);
  Nadruk nadruk = kHardheid;
  while (uit.Pogingen < profiel.MaxPogingen) {
    ++uit.Pogingen;
    Toeval poging = toeval.Afgeleid();
    if (!KiesLus(profiel, poging, uit.Antwoord)) continue;
    Weghaler weghaler(profiel, uit.Antwoord, uit.Schijven, poging, nadruk);
    weghaler.HaalWeg();
    if (profiel.Vast) weghaler.Herstel();
    uit.Ketens += weghaler.Ketens();
    if (weghaler.Opgegeven()) continue;
    // The digits this loop left stuck above the profile are pushed harder from the next
    // attempt on, so each profile learns its own order of removal.
    for (int v = 0; v < 6; ++v) {
      if (profiel.Vast && weghaler.Overschot(v) > 0) nadruk[v] = std::min(nadruk[v] + 1, kMaxNadruk);
    }
    if (profiel.MinGetallen > 0) MaakEenduidig(uit.Antwoord, uit.Schijven, poging);
    if (!Voldoet(profiel, Tel(uit.Schijven)) || !Eenduidig(profiel, uit.Antwoord, uit.Schijven)) continue;
    uit.Keten = VolgHintKeten(uit.Antwoord, uit.Schijven);
    const int moeilijkheid = Moeilijkheid(uit.Keten);
    uit.Gelukt = KetenLost(uit.Antwoord, uit.Schijven, profiel.GatLengte > 0) &&
                 moeilijkheid >= profiel.MinMoeilijkheid && moeilijkheid <= profiel.MaxMoeilijkheid;
    if (uit.Gelukt) return uit;
  }
  return uit;
}
