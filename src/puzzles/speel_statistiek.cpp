/*
 * Keeps the time and hints of the attempt in progress and adds them to the lasting totals at a
 * solve. TelTijd gathers seconds in memory and Bewaar moves them to the store in whole tenths,
 * while TelHint writes at once. Opgelost closes the attempt: it saves, reads and deletes it, then
 * updates the totals and the ring of recent times from which Lees takes the median.
 */
#include "puzzles/speel_statistiek.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "puzzles/opslag_sleutels.h"

namespace {
// More solves than anyone makes; the totals never run past what a stored integer holds.
constexpr int kMeesteUitslagen = 100000000;

std::string Plaats(int k) { return sleutel::Genummerd(sleutel::UitslagTijd, k); }
}  // namespace

int SpeelStatistiek::Lees(std::string_view naam, int hoogste) const {
  const int waarde = store_.Read(naam);
  // A value out of range counts as nothing stored, not as the nearest limit.
  return waarde < 0 || waarde > hoogste ? 0 : waarde;
}

bool SpeelStatistiek::IsHuidig(int nummer) const { return nummer >= 1 && store_.Read(sleutel::NummerSpel) == nummer; }

Uitslag SpeelStatistiek::Opgeslagen(int nummer) const {
  // TijdPuzzel says whose attempt is stored; for another puzzle the count starts from zero, and
  // the next Schrijf replaces the old one.
  if (nummer < 1 || store_.Read(sleutel::TijdPuzzel) != nummer) return {};
  return {Lees(sleutel::TijdTienden, kLangsteTijd), Lees(sleutel::TijdHints, kMeesteHints)};
}

void SpeelStatistiek::Schrijf(int nummer, const Uitslag& poging) {
  store_.Write(sleutel::TijdPuzzel, nummer);
  store_.Write(sleutel::TijdTienden, poging.Tienden);
  store_.Write(sleutel::TijdHints, poging.Hints);
}

void SpeelStatistiek::WisPoging() {
  seconden_ = 0;
  store_.Delete(sleutel::TijdPuzzel);
  store_.Delete(sleutel::TijdTienden);
  store_.Delete(sleutel::TijdHints);
}

void SpeelStatistiek::TelTijd(int nummer, double seconden) {
  // Written as a negation so that NaN is turned away too.
  if (nummer < 1 || !(seconden > 0)) return;
  if (nummer != nummer_) {
    // Must come before nummer_ changes, because Bewaar books the seconds under nummer_.
    Bewaar();
    // Less than a tenth of a second of the last puzzle is not worth a write.
    nummer_ = nummer;
    seconden_ = 0;
  }
  seconden_ += seconden;
  if (seconden_ >= kBewaarNa) Bewaar();
}

void SpeelStatistiek::TelHint(int nummer) {
  if (!IsHuidig(nummer)) return;
  Uitslag poging = Opgeslagen(nummer);
  poging.Hints = std::min(poging.Hints + 1, kMeesteHints);
  Schrijf(nummer, poging);
}

void SpeelStatistiek::Bewaar() {
  // Capped before the cast, so the value fits an int. With 12.34 seconds waiting, 123 tenths are
  // written and about 0.04 seconds stay.
  const int tienden = static_cast<int>(std::min(seconden_ * 10, double{kLangsteTijd}));
  if (nummer_ < 1 || tienden < 1) return;
  // The part of a tenth left over waits for the next write; the time of a puzzle the store
  // has left went with its board.
  seconden_ = IsHuidig(nummer_) ? std::max(seconden_ - tienden / 10.0, 0.0) : 0;
  if (!IsHuidig(nummer_)) return;
  Uitslag poging = Opgeslagen(nummer_);
  poging.Tienden = std::min(poging.Tienden + tienden, kLangsteTijd);
  Schrijf(nummer_, poging);
}

Uitslag SpeelStatistiek::Poging(int nummer) const {
  Uitslag poging = Opgeslagen(nummer);
  // Adds the seconds not yet written, so the time shown does not lag behind the store.
  if (nummer == nummer_) poging.Tienden = std::min(poging.Tienden + static_cast<int>(seconden_ * 10), kLangsteTijd);
  return poging;
}

Uitslag SpeelStatistiek::Opgelost(int nummer) {
  if (nummer < 1) return {};
  if (nummer == nummer_) Bewaar();
  const Uitslag uitslag = Poging(nummer);
  // Also drops the leftover part of a tenth, so a new attempt at the same puzzle starts at zero.
  WisPoging();

  const Overzicht nu = Lees();
  // A solve without measured time still counts in the number and the hints, but must not become
  // the best time or a place in the ring.
  if (uitslag.Tienden > 0) {
    int k = store_.Read(sleutel::UitslagVolgende);
    if (k < 1 || k > UitslagPlaatsen) k = 1;
    store_.Write(Plaats(k), uitslag.Tienden);
    // Place 64 leads back to 1 (64 % 64 + 1), so the oldest time is overwritten next.
    store_.Write(sleutel::UitslagVolgende, k % UitslagPlaatsen + 1);
    if (nu.Beste == 0 || uitslag.Tienden < nu.Beste) store_.Write(sleutel::UitslagBeste, uitslag.Tienden);
  }
  store_.Write(sleutel::UitslagAantal, std::min(nu.Aantal + 1, kMeesteUitslagen));
  store_.Write(sleutel::UitslagHints, static_cast<int>(std::min<long long>(nu.Hints + uitslag.Hints, INT_MAX)));
  return uitslag;
}

SpeelStatistiek::Overzicht SpeelStatistiek::Lees() const {
  Overzicht overzicht;
  overzicht.Aantal = Lees(sleutel::UitslagAantal, kMeesteUitslagen);
  // No more hints than every solve could have used.
  overzicht.Hints =
      std::min<long long>(Lees(sleutel::UitslagHints, INT_MAX), static_cast<long long>(overzicht.Aantal) * kMeesteHints);
  overzicht.Beste = Lees(sleutel::UitslagBeste, kLangsteTijd);
  std::vector<int> tijden;
  for (int k = 1; k <= UitslagPlaatsen; ++k) {
    // Places not filled yet read as 0 and stay out of the median.
    if (const int tijd = Lees(Plaats(k), kLangsteTijd); tijd > 0) tijden.push_back(tijd);
  }
  if (!tijden.empty()) {
    std::sort(tijden.begin(), tijden.end());
    const std::size_t midden = tijden.size() / 2;
    // An even number of times takes the mean of the middle two, rounded down: 100 and 131 give
    // 115.
    overzicht.Mediaan = tijden.size() % 2 == 1 ? tijden[midden] : (tijden[midden - 1] + tijden[midden]) / 2;
  }
  return overzicht;
}

std::string TijdTekst(int tienden) {
  // Tenths are cut off, not rounded: 659 gives 65 seconds, shown as 1:05. Minutes run on past 59.
  const int seconden = std::max(tienden, 0) / 10;
  const int rest = seconden % 60;
  return std::to_string(seconden / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}
