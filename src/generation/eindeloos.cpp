#include "generation/eindeloos.h"

#include <algorithm>
#include <cstdint>

#include "generation/toeval.h"

namespace {

// The band starts where the catalogue's last dozen puzzles stand (122..143; 52 at 122) and
// climbs to 130. A floor nearer the hardest of them costs several fresh loops per puzzle,
// since the figure of a finished board seldom reaches it.
constexpr int kBeginMoeilijkheid = 120;
constexpr int kEindMoeilijkheid = 130;
constexpr int kNummersPerStap = 8;
constexpr int kBandBreedte = 60;

}  // namespace

MoeilijkheidsBand BandVan(int nummer) {
  const int stappen = std::max(nummer - EersteEindelozePuzzel, 0) / kNummersPerStap;
  const int min = std::min(kBeginMoeilijkheid + stappen, kEindMoeilijkheid);
  return {min, min + kBandBreedte};
}

Profiel EindeloosProfiel(int nummer, int ronde) {
  // Apart from the catalogue's seeds, which are small multiples of 1000003.
  constexpr std::uint64_t kZaadBasis = 0x456E646C6F6F7300ULL;
  Toeval toeval(kZaadBasis + static_cast<std::uint64_t>(nummer) * 1000003u + static_cast<std::uint64_t>(ronde));
  Profiel p;
  p.Lengte = 432 + toeval.Onder(63);
  const int krap = (p.Lengte + 2) / 4 + 8;
  p.Binnen = krap + toeval.Onder(272 - 2 * krap + 1);
  p.Getallen = 128 + toeval.Onder(6);
  p.MinGetallen = 112;
  const int kant = toeval.Onder(5) - 2;
  p.Cijfers = {toeval.Kans(1, 4) ? 1 : 0, 3 + toeval.Onder(3), 16 - kant, 37 + kant, 38 - kant, 26 + kant};
  const MoeilijkheidsBand band = BandVan(nummer);
  p.MinMoeilijkheid = band.Min;
  p.MaxMoeilijkheid = band.Max;
  // Some shapes and sizes seldom reach the band; a fresh profile does better than many loops.
  p.MaxPogingen = 3;
  p.Zaad = toeval.Volgende();
  return p;
}

GeneratorUitkomst GenereerPuzzel(int nummer) {
  int pogingen = 0;
  int ketens = 0;
  for (int ronde = 0;; ++ronde) {
    GeneratorUitkomst uit = Genereer(EindeloosProfiel(nummer, ronde));
    pogingen += uit.Pogingen;
    ketens += uit.Ketens;
    if (!uit.Gelukt) continue;
    uit.Pogingen = pogingen;
    uit.Ketens = ketens;
    return uit;
  }
}
