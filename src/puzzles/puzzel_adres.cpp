#include "puzzles/puzzel_adres.h"

#include "board/gemaakte_nummers.h"

namespace {
// The digits of the highest number, a day's: a longer address is no puzzle's, whatever its
// digits.
constexpr std::size_t kMeesteCijfers = std::char_traits<char>::length("21991231");
static_assert(LaatsteDag == 21991231, "kMeesteCijfers counts the highest number's digits");
}  // namespace

GelezenAdres LeesAdres(std::string_view fragment) {
  if (fragment.empty()) return {};
  const GelezenAdres ongeldig{GelezenAdres::Soort::Ongeldig, 0};
  const std::string_view cijfers = fragment.substr(1);
  if (fragment[0] != '#' || cijfers.empty() || cijfers.size() > kMeesteCijfers || cijfers[0] == '0') return ongeldig;
  int nummer = 0;
  for (const char c : cijfers) {
    if (c < '0' || c > '9') return ongeldig;
    nummer = nummer * 10 + (c - '0');
  }
  if (nummer > HoogsteGemaaktePuzzel && !IsDagNummer(nummer)) return ongeldig;
  return {GelezenAdres::Soort::Puzzel, nummer};
}

std::string AdresVan(int nummer) {
  std::string adres = "#";
  adres += std::to_string(nummer);
  return adres;
}

AdresBesluit BeslisAdres(const GelezenAdres& adres, const BordStand& bord, int vandaag) {
  switch (adres.soort) {
    case GelezenAdres::Soort::Geen:
      return AdresBesluit::Blijf;
    case GelezenAdres::Soort::Ongeldig:
      return AdresBesluit::Meld;
    case GelezenAdres::Soort::Puzzel:
      break;
  }
  if (adres.nummer == bord.SpelNummer) return AdresBesluit::Blijf;
  // Another day's puzzle is for its own day only; the link says which that was.
  if (IsDagNummer(adres.nummer) && adres.nummer != vandaag) return AdresBesluit::AndereDag;
  for (int n = 1; n <= AantalStrepen; ++n) {
    if (bord.SpeelWaarden[n] != LijnStand::Dun) return AdresBesluit::Vraag;
  }
  return AdresBesluit::Open;
}
