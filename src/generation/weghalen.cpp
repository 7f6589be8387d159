#include "generation/weghalen.h"

#include <algorithm>
#include <vector>

#include "board/topologie.h"
#include "hints/hint_keten.h"

bool KetenLost(const HintKetenUitkomst& k, bool correctiesToegestaan) {
  const bool zonderCorrecties = k.PerStap[1] == 0 && k.PerStap[2] == 0;
  return k.Opgelost && k.FoutTeller == 0 && k.Beslist == AantalStrepen &&
         (zonderCorrecties || correctiesToegestaan);
}

bool KetenLost(const AntwoordRij& antwoord, const SchijfRij& schijven, bool correctiesToegestaan) {
  return KetenLost(VolgHintKeten(antwoord, schijven), correctiesToegestaan);
}

int Moeilijkheid(const HintKetenUitkomst& keten) {
  int laat = 0;
  for (int stap = 9; stap <= 18; ++stap) laat += keten.PerStap[static_cast<std::size_t>(stap)];
  return keten.Hints == 0 ? 0 : 1000 * laat / keten.Hints;
}

SchijfRij VolleGetallen(const AntwoordRij& antwoord) {
  const Topologie& t = DeTopologie();
  SchijfRij vol;
  vol.fill(7);
  vol[0] = 0;
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    int dik = 0;
    for (int lijn : t.SchijfStreepArray[d]) dik += antwoord[lijn];
    vol[d] = dik;
  }
  return vol;
}

Weghaler::Weghaler(const Profiel& profiel, const AntwoordRij& antwoord, SchijfRij& schijven, Toeval& toeval,
                   const Nadruk& nadruk)
    : profiel_(profiel),
      antwoord_(antwoord),
      schijven_(schijven),
      toeval_(toeval),
      nadruk_(nadruk),
      vol_(VolleGetallen(antwoord)) {
  schijven_ = vol_;
  telling_ = Tel(schijven_);
  doel_ = Doel(profiel);
}

int Weghaler::Overschot(int cijfer) const { return telling_[cijfer] - doel_[cijfer]; }

// Weight of a digit: its surplus, raised when the surplus is close to the number of its discs
// still untried, since those digits run out of removable discs first, and raised by the push
// on the digit: hard digits go best while the board is still full.
int Weghaler::KiesCijfer(const std::array<int, 6>& teProberen) const {
  std::array<int, 6> gewicht{};
  int totaal = 0;
  for (int v = 0; v < 6; ++v) {
    const int over = Overschot(v);
    if (teProberen[v] == 0) continue;
    if (profiel_.Vast) {
      if (over > 0) gewicht[v] = 1 + nadruk_[v] * 64 * over * over / teProberen[v];
    } else {
      // Surplus zeros go first, the zeros asked for stay; the other digits only lean towards
      // the mix.
      gewicht[v] = v == 0 ? (over > 0 ? 100000 : 0) : 1 + std::max(over, 0) * 16;
    }
    totaal += gewicht[v];
  }
  if (totaal == 0) return -1;
  int lot = toeval_.Onder(totaal);
  for (int v = 0; v < 6; ++v) {
    if (lot < gewicht[v]) return v;
    lot -= gewicht[v];
  }
  return -1;
}

bool Weghaler::Lost() {
  ++ketens_;
  const HintKetenUitkomst keten = VolgHintKeten(antwoord_, schijven_);
  if (!KetenLost(keten, MagCorrigeren())) return false;
  moeilijkheid_ = Moeilijkheid(keten);
  return true;
}

bool Weghaler::MeerWeg() const {
  const int getallen = Som(telling_);
  if (getallen > profiel_.Getallen) return true;
  return profiel_.MinGetallen > 0 && getallen > profiel_.MinGetallen && moeilijkheid_ < profiel_.MinMoeilijkheid;
}

bool Weghaler::Probeer(int schijf) {
  const int cijfer = schijven_[schijf];
  schijven_[schijf] = 7;
  if (Lost()) {
    --telling_[cijfer];
    return true;
  }
  schijven_[schijf] = cijfer;
  return false;
}

void Weghaler::HaalWeg() {
  std::array<std::vector<int>, 6> rij;
  for (int d = 1; d <= AantalZeshoeken; ++d) rij[vol_[d]].push_back(d);
  std::array<int, 6> teProberen{};
  for (int v = 0; v < 6; ++v) {
    // A plain Fisher-Yates shuffle on our own generator keeps every machine's order alike.
    for (std::size_t i = rij[v].size(); i > 1; --i) {
      std::swap(rij[v][i - 1], rij[v][static_cast<std::size_t>(toeval_.Onder(static_cast<int>(i)))]);
    }
    teProberen[v] = static_cast<int>(rij[v].size());
  }
  // Early on nearly every removal passes, so several are tried under one chain; a failed group
  // goes back on the stacks and is tried again in halves, down to single discs, and a single
  // disc that fails keeps its number for good.
  constexpr int kGrootsteGroep = 32;
  int groepGrootte = 8;
  std::vector<int> groep;
  while (MeerWeg()) {
    groep.clear();
    while (static_cast<int>(groep.size()) < groepGrootte && MeerWeg()) {
      const int v = KiesCijfer(teProberen);
      if (v < 0) break;
      if (profiel_.Spreiding > 0) ZetDichtsteBovenop(rij[v], teProberen[v]);
      const int d = rij[v][static_cast<std::size_t>(--teProberen[v])];
      groep.push_back(d);
      --telling_[v];
      schijven_[d] = 7;
    }
    if (groep.empty()) return;
    if (Lost()) {
      groepGrootte = std::min(2 * groepGrootte, kGrootsteGroep);
      if (TeVerAchter()) return;
      continue;
    }
    const bool enkel = groep.size() == 1;
    for (auto d = groep.rbegin(); d != groep.rend(); ++d) {
      schijven_[*d] = vol_[*d];
      ++telling_[vol_[*d]];
      if (!enkel) ++teProberen[vol_[*d]];
    }
    groepGrootte = std::max(groepGrootte / 2, 1);
  }
}

void Weghaler::ZetDichtsteBovenop(std::vector<int>& stapel, int teProberen) const {
  const BurenTabel& buren = DeTopologie().BurenArray;
  const int van = std::max(teProberen - profiel_.Spreiding, 0);
  int beste = teProberen - 1;
  int meesteBuren = -1;
  for (int i = teProberen - 1; i >= van; --i) {
    int genummerd = 0;
    for (int e : buren[stapel[static_cast<std::size_t>(i)]]) {
      if (e >= 1 && e <= AantalZeshoeken && schijven_[e] != BlancoSchijf) ++genummerd;
    }
    if (genummerd > meesteBuren) {
      meesteBuren = genummerd;
      beste = i;
    }
  }
  std::swap(stapel[static_cast<std::size_t>(beste)], stapel[static_cast<std::size_t>(teProberen - 1)]);
}

bool Weghaler::TeVerAchter() {
  const int getallen = Som(telling_);
  for (; volgendPeil_ < profiel_.Peilen.size(); ++volgendPeil_) {
    const Profiel::Peil& peil = profiel_.Peilen[volgendPeil_];
    if (peil.Getallen == 0 || getallen > peil.Getallen) break;
    if (moeilijkheid_ < profiel_.MinMoeilijkheid - peil.Achterstand) opgegeven_ = true;
  }
  return opgegeven_;
}

bool Weghaler::ProbeerVanCijfer(int cijfer, int behalve) {
  std::vector<int> kandidaten;
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    if (d != behalve && schijven_[d] == cijfer) kandidaten.push_back(d);
  }
  constexpr int kMaxKandidaten = 8;
  for (int poging = 0; poging < kMaxKandidaten && !kandidaten.empty(); ++poging) {
    const std::size_t i = static_cast<std::size_t>(toeval_.Onder(static_cast<int>(kandidaten.size())));
    if (Probeer(kandidaten[i])) return true;
    kandidaten[i] = kandidaten.back();
    kandidaten.pop_back();
  }
  return false;
}

void Weghaler::Herstel() {
  // A board a few numbers off the profile is worth many cheap tries; one far off is not, as
  // a fresh loop costs about as much as thirty of them.
  constexpr int kDichtbij = 6;
  constexpr int kTerugPogingen = 128;
  int teVeel = 0;
  for (int v = 0; v < 6; ++v) teVeel += std::max(Overschot(v), 0);
  if (teVeel > kDichtbij) return;
  const BurenTabel& buren = DeTopologie().BurenArray;
  for (int poging = 0; poging < kTerugPogingen; ++poging) {
    std::vector<int> vast;
    for (int d = 1; d <= AantalZeshoeken; ++d) {
      if (schijven_[d] != BlancoSchijf && Overschot(schijven_[d]) > 0) vast.push_back(d);
    }
    if (vast.empty()) return;
    // A stuck number can often go once a removed number close by is back: put one back
    // within two steps of it, then try the stuck one and another of the digit put back.
    const int stuk = vast[static_cast<std::size_t>(toeval_.Onder(static_cast<int>(vast.size())))];
    std::vector<int> dichtbij;
    for (int e : buren[stuk]) {
      for (int f : buren[e]) {
        const bool nieuw = std::find(dichtbij.begin(), dichtbij.end(), f) == dichtbij.end();
        if (f >= 1 && f <= AantalZeshoeken && schijven_[f] == BlancoSchijf && doel_[vol_[f]] > 0 && nieuw) dichtbij.push_back(f);
      }
    }
    if (dichtbij.empty()) continue;
    const int terug = dichtbij[static_cast<std::size_t>(toeval_.Onder(static_cast<int>(dichtbij.size())))];
    const SchijfRij bewaard = schijven_;
    const CijferTelling bewaardeTelling = telling_;
    schijven_[terug] = vol_[terug];
    ++telling_[vol_[terug]];
    if (!Probeer(stuk) || !ProbeerVanCijfer(vol_[terug], terug)) {
      schijven_ = bewaard;
      telling_ = bewaardeTelling;
    }
  }
}
