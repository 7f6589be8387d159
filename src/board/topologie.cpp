#include "board/topologie.h"

#include <algorithm>
#include <limits>

#include "board/icosaeder.h"

namespace {

// Every number the tables hold is a disc's or a line's, well within a table entry.
TopologieNummer Nr(int n) { return static_cast<TopologieNummer>(n); }

bool DeeltZijde(const KleinDriehoek& a, const KleinDriehoek& b) {
  const int ha[3] = {a.Hoek1, a.Hoek2, a.Hoek3};
  const int hb[3] = {b.Hoek1, b.Hoek2, b.Hoek3};
  int gedeeld = 0;
  for (int x : ha) gedeeld += static_cast<int>(std::count(hb, hb + 3, x));
  return gedeeld == 2;
}

void VulBuren(Topologie& t) {
  const auto& driehoeken = KleineDriehoeken();
  std::array<int, 273> aantal{};
  auto voegToe = [&](int a, int b) {
    t.BurenArray[a][aantal[a]++] = Nr(b);
    t.BurenArray[b][aantal[b]++] = Nr(a);
  };
  for (int d = 1; d <= 180; ++d) {
    for (int e = d + 1; e <= 180; ++e) {
      if (DeeltZijde(driehoeken[d], driehoeken[e])) voegToe(d, e);
    }
    voegToe(d, driehoeken[d].Hoek1);
    voegToe(d, driehoeken[d].Hoek2);
    voegToe(d, driehoeken[d].Hoek3);
  }
  for (int d = 1; d <= AantalSchijven; ++d) {
    std::sort(t.BurenArray[d].begin(), t.BurenArray[d].begin() + aantal[d]);
  }
}

bool ZijnBuren(const Topologie& t, int a, int b) {
  const auto& rij = t.BurenArray[a];
  return b != 0 && std::find(rij.begin(), rij.end(), b) != rij.end();
}

// The line between each disc and each of its neighbours, in the order of BurenArray: a small
// table instead of one of every pair of discs, which would be 300 KB of memory for 1620 entries.
class LijnVan {
 public:
  explicit LijnVan(const Topologie& t) : t_(t) {}
  // 0 when b is no neighbour of a.
  int operator()(int a, int b) const {
    const std::size_t plaats = Plaats(a, b);
    return plaats < lijn_[a].size() ? lijn_[a][plaats] : 0;
  }
  void Zet(int a, int b, int n) { lijn_[a][Plaats(a, b)] = lijn_[b][Plaats(b, a)] = n; }

 private:
  std::size_t Plaats(int a, int b) const {
    const auto& rij = t_.BurenArray[a];
    return static_cast<std::size_t>(std::find(rij.begin(), rij.end(), b) - rij.begin());
  }
  const Topologie& t_;
  std::array<std::array<int, 6>, 273> lijn_{};
};

void NummerStrepen(Topologie& t, LijnVan& lijnVan) {
  int n = 0;
  for (int d = 1; d <= 180; ++d) {
    for (int e : t.BurenArray[d]) {
      if (e <= d) continue;
      ++n;
      t.LijnSchijven[n] = {Nr(d), Nr(e)};
      lijnVan.Zet(d, e, n);
      int gemeen[2] = {0, 0};
      int k = 0;
      for (int x : t.BurenArray[d]) {
        if (ZijnBuren(t, e, x)) gemeen[k++] = x;
      }
      t.LijnEinden[n] = {Nr(gemeen[0]), Nr(gemeen[1])};
    }
  }
}

// Lines of a disc in order around it; `zijden` is 6 or 5.
template <std::size_t N>
void OrdenRond(const Topologie& t, const LijnVan& lijnVan, int d,
               std::array<TopologieNummer, N>& lijnRij, std::array<TopologieNummer, N>& buitenRij) {
  // The lines of d, and for each the vertex discs it shares with its neighbours around d.
  // A pentagon's missing sixth line sorts last and is never reached.
  std::array<int, 6> lijnen{};
  lijnen.fill(std::numeric_limits<int>::max());
  int aantal = 0;
  for (int e : t.BurenArray[d]) {
    if (e != 0) lijnen[static_cast<std::size_t>(aantal++)] = lijnVan(d, e);
  }
  std::sort(lijnen.begin(), lijnen.end());
  // Two lines (d, e1) and (d, e2) share a vertex exactly when e1 and e2 are neighbours.
  auto ander = [&](int lijn) {
    const auto& s = t.LijnSchijven[lijn];
    return s[0] == d ? s[1] : s[0];
  };
  auto delenHoekpunt = [&](int l1, int l2) { return ZijnBuren(t, ander(l1), ander(l2)); };
  lijnRij[0] = Nr(lijnen[0]);
  int laagste = 0;
  for (int i = 1; i < aantal; ++i) {
    if (delenHoekpunt(lijnen[0], lijnen[i]) && (laagste == 0 || lijnen[i] < laagste)) laagste = lijnen[i];
  }
  lijnRij[1] = Nr(laagste);
  for (int k = 2; k < aantal; ++k) {
    for (int i = 0; i < aantal; ++i) {
      const int kandidaat = lijnen[i];
      if (kandidaat != lijnRij[k - 2] && kandidaat != lijnRij[k - 1] &&
          delenHoekpunt(lijnRij[k - 1], kandidaat)) {
        lijnRij[k] = Nr(kandidaat);
        break;
      }
    }
  }
  for (int k = 0; k < aantal; ++k) {
    // Third line at the vertex (d, e1, e2): the line between e1 and e2.
    buitenRij[k] = Nr(lijnVan(ander(lijnRij[k]), ander(lijnRij[(k + 1) % aantal])));
  }
}

Topologie Genereer() {
  Topologie t;
  VulBuren(t);
  LijnVan lijnVan(t);
  NummerStrepen(t, lijnVan);
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    OrdenRond(t, lijnVan, d, t.SchijfStreepArray[d], t.SchijfStuitArray[d]);
  }
  for (int r = 1; r <= 12; ++r) {
    OrdenRond(t, lijnVan, 260 + r, t.HoekStreepArray[r], t.HoekStuitArray[r]);
  }
  for (int n = 1; n <= AantalStrepen; ++n) {
    const auto [d, e] = t.LijnSchijven[n];
    const auto [rb, lb] = t.LijnEinden[n];
    t.BuurStreepArray[n] = {Nr(lijnVan(d, rb)), Nr(lijnVan(e, rb)), Nr(lijnVan(d, lb)), Nr(lijnVan(e, lb))};
  }
  return t;
}

}  // namespace

const Topologie& DeTopologie() {
  static const Topologie topologie = Genereer();
  return topologie;
}

int LijnTussen(int schijf1, int schijf2) {
  const Topologie& t = DeTopologie();
  if (schijf1 < 1 || schijf1 > AantalZeshoeken || schijf2 < 1 || schijf2 > AantalSchijven) return 0;
  for (int lijn : t.SchijfStreepArray[schijf1]) {
    const auto& s = t.LijnSchijven[lijn];
    if (s[0] == schijf2 || s[1] == schijf2) return lijn;
  }
  return 0;
}
