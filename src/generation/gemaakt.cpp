#include "generation/gemaakt.h"

#include <algorithm>
#include <cstdint>

#include "generation/toeval.h"

namespace {

// The band starts at the catalogue's hardest puzzle (50, at 143) and climbs slowly to 150.
constexpr int kBeginMoeilijkheid = 143;
constexpr int kEindMoeilijkheid = 150;
constexpr int kNummersPerStap = 16;
constexpr int kBandBreedte = 60;

// The week's days, Monday first. An easy board keeps more of its numbers around a shorter,
// tighter loop; below Thursday the numbers stop where the profile asks, since taking more off
// only makes it harder. The bands overlap a little so that each is met within a few loops.
struct DagSoort {
  MoeilijkheidsBand Band;
  int Lengte;
  int Getallen;
  int MinGetallen;
};
constexpr DagSoort kWeek[7] = {
    {{81, 100}, 428, 130, 0},
    {{95, 112}, 445, 128, 0},
    {{105, 120}, 460, 128, 0},
    {{115, 130}, 470, 128, 112},
    {{125, 140}, 485, 128, 112},
    {{135, 155}, 485, 128, 112},
    {{kEindMoeilijkheid, kEindMoeilijkheid + kBandBreedte}, 485, 128, 112},
};

const DagSoort* DagSoortVan(int nummer) {
  return IsDagNummer(nummer) ? &kWeek[Weekdag(nummer) - 1] : nullptr;
}

}  // namespace

MoeilijkheidsBand BandVan(int nummer) {
  if (const DagSoort* dag = DagSoortVan(nummer)) return dag->Band;
  const int stappen = std::max(nummer - EersteGemaaktePuzzel, 0) / kNummersPerStap;
  const int min = std::min(kBeginMoeilijkheid + stappen, kEindMoeilijkheid);
  return {min, min + kBandBreedte};
}

Profiel GemaaktProfiel(int nummer, int ronde) {
  // Apart from the catalogue's seeds, which are small multiples of 1000003.
  constexpr std::uint64_t kZaadBasis = 0x456E646C6F6F7300ULL;
  Toeval toeval(kZaadBasis + static_cast<std::uint64_t>(nummer) * 1000003u + static_cast<std::uint64_t>(ronde));
  Profiel p;
  // Long answers end on the harder boards: a loop of 490 lines or more reaches the band's
  // floor about three times as often as one under 470.
  const DagSoort* dag = DagSoortVan(nummer);
  p.Lengte = (dag ? dag->Lengte : 485) + toeval.Onder(14);
  const int krap = (p.Lengte + 2) / 4 + 8;
  p.Binnen = krap + toeval.Onder(272 - 2 * krap + 1);
  p.Getallen = (dag ? dag->Getallen : 128) + toeval.Onder(6);
  p.MinGetallen = dag ? dag->MinGetallen : 112;
  const int kant = toeval.Onder(5) - 2;
  p.Cijfers = {toeval.Kans(1, 4) ? 1 : 0, 3 + toeval.Onder(3), 16 - kant, 37 + kant, 38 - kant, 26 + kant};
  const MoeilijkheidsBand band = BandVan(nummer);
  p.MinMoeilijkheid = band.Min;
  p.MaxMoeilijkheid = band.Max;
  // The figure on the way down foretells the end: a board this far below the floor at 170,
  // 150 and 130 numbers seldom gets there, and dropping it then saves most of its chains.
  p.Peilen = {Profiel::Peil{170, 50}, Profiel::Peil{150, 30}, Profiel::Peil{130, 20}};
  p.Spreiding = 40;
  p.VolleMixNodig = false;
  // With most loops dropped early, growing them is a good share of the work.
  p.LussenPerKeus = 4;
  // Some shapes and sizes seldom reach the band; a fresh profile does better than many loops.
  p.MaxPogingen = 10;
  p.Zaad = toeval.Volgende();
  return p;
}

GeneratorUitkomst GenereerPuzzel(int nummer) {
  int pogingen = 0;
  int ketens = 0;
  for (int ronde = 0;; ++ronde) {
    GeneratorUitkomst uit = Genereer(GemaaktProfiel(nummer, ronde));
    pogingen += uit.Pogingen;
    ketens += uit.Ketens;
    if (!uit.Gelukt) continue;
    uit.Pogingen = pogingen;
    uit.Ketens = ketens;
    return uit;
  }
}
