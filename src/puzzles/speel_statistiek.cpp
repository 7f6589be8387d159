#include "puzzles/speel_statistiek.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "puzzles/opslag_sleutels.h"

namespace {
// More solves than anyone makes; the totals never run past what a stored integer holds.
constexpr int kMeesteUitslagen = 100000000;

std::string Naam(std::string_view voorvoegsel, int plaats) { return sleutel::Genummerd(voorvoegsel, plaats); }
}  // namespace

int SpeelStatistiek::Lees(const std::string& naam, int hoogste) const {
  const int waarde = store_.Read(naam);
  return waarde < 0 || waarde > hoogste ? 0 : waarde;
}

int SpeelStatistiek::Plaats(int nummer) const {
  if (nummer < 1) return 0;
  for (int k = 1; k <= StatistiekPlaatsen; ++k) {
    if (store_.Read(Naam(sleutel::TijdPuzzel, k)) == nummer) return k;
  }
  return 0;
}

int SpeelStatistiek::Neem(int nummer) {
  if (const int k = Plaats(nummer); k != 0) return k;
  int k = store_.Read(sleutel::TijdVolgende);
  if (k < 1 || k > StatistiekPlaatsen) k = 1;
  store_.Write(Naam(sleutel::TijdPuzzel, k), nummer);
  store_.Delete(Naam(sleutel::TijdTienden, k));
  store_.Delete(Naam(sleutel::TijdHints, k));
  store_.Delete(Naam(sleutel::TijdOpgelost, k));
  store_.Write(sleutel::TijdVolgende, k % StatistiekPlaatsen + 1);
  return k;
}

void SpeelStatistiek::TelTijd(int nummer, double seconden) {
  if (nummer < 1 || !(seconden > 0)) return;
  if (nummer != nummer_) {
    Bewaar();
    // Less than a tenth of a second of the last puzzle is not worth a place.
    nummer_ = nummer;
    seconden_ = 0;
  }
  seconden_ += seconden;
  if (seconden_ >= kBewaarNa) Bewaar();
}

void SpeelStatistiek::TelHint(int nummer) {
  if (nummer < 1) return;
  const std::string naam = Naam(sleutel::TijdHints, Neem(nummer));
  store_.Write(naam, std::min(Lees(naam, kMeesteHints) + 1, kMeesteHints));
}

void SpeelStatistiek::Bewaar() {
  const int tienden = static_cast<int>(std::min(seconden_ * 10, double{kLangsteTijd}));
  if (nummer_ < 1 || tienden < 1) return;
  const std::string naam = Naam(sleutel::TijdTienden, Neem(nummer_));
  store_.Write(naam, std::min(Lees(naam, kLangsteTijd) + tienden, kLangsteTijd));
  // The part of a tenth left over waits for the next write.
  seconden_ = std::max(seconden_ - tienden / 10.0, 0.0);
}

Uitslag SpeelStatistiek::Poging(int nummer) const {
  const int k = Plaats(nummer);
  Uitslag poging;
  if (k != 0) poging = {Lees(Naam(sleutel::TijdTienden, k), kLangsteTijd), Lees(Naam(sleutel::TijdHints, k), kMeesteHints)};
  if (nummer == nummer_) poging.Tienden = std::min(poging.Tienden + static_cast<int>(seconden_ * 10), kLangsteTijd);
  return poging;
}

Uitslag SpeelStatistiek::Opgelost(int nummer) {
  if (nummer < 1) return {};
  if (nummer == nummer_) {
    Bewaar();
    seconden_ = 0;
  }
  const int k = Neem(nummer);
  const Uitslag uitslag = Poging(nummer);
  store_.Delete(Naam(sleutel::TijdTienden, k));
  store_.Delete(Naam(sleutel::TijdHints, k));
  store_.Write(Naam(sleutel::TijdOpgelost, k), uitslag.Tienden);

  const Overzicht nu = Lees();
  store_.Write(sleutel::UitslagAantal, std::min(nu.Aantal + 1, kMeesteUitslagen));
  store_.Write(sleutel::UitslagHints, static_cast<int>(std::min<long long>(nu.Hints + uitslag.Hints, INT_MAX)));
  if (uitslag.Tienden > 0 && (nu.Beste == 0 || uitslag.Tienden < nu.Beste)) store_.Write(sleutel::UitslagBeste, uitslag.Tienden);
  return uitslag;
}

SpeelStatistiek::Overzicht SpeelStatistiek::Lees() const {
  Overzicht overzicht;
  overzicht.Aantal = Lees(std::string(sleutel::UitslagAantal), kMeesteUitslagen);
  // No more hints than every solve could have used.
  overzicht.Hints = std::min<long long>(Lees(std::string(sleutel::UitslagHints), INT_MAX),
                                        static_cast<long long>(overzicht.Aantal) * kMeesteHints);
  overzicht.Beste = Lees(std::string(sleutel::UitslagBeste), kLangsteTijd);
  std::vector<int> tijden;
  for (int k = 1; k <= StatistiekPlaatsen; ++k) {
    if (store_.Read(Naam(sleutel::TijdPuzzel, k)) < 1) continue;
    if (const int tijd = Lees(Naam(sleutel::TijdOpgelost, k), kLangsteTijd); tijd > 0) tijden.push_back(tijd);
  }
  if (!tijden.empty()) {
    std::sort(tijden.begin(), tijden.end());
    const std::size_t midden = tijden.size() / 2;
    overzicht.Mediaan = tijden.size() % 2 == 1 ? tijden[midden] : (tijden[midden - 1] + tijden[midden]) / 2;
  }
  return overzicht;
}

std::string TijdTekst(int tienden) {
  const int seconden = std::max(tienden, 0) / 10;
  const int rest = seconden % 60;
  return std::to_string(seconden / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}
