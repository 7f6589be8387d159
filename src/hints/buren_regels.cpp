/*
 * Deduces lines from a single corner, from the count round one number, and from numbers on
 * neighbouring hexagons. Each rule is a function for one disc that returns at most one hint, so a
 * pattern settling several lines gives them out over successive searches. The neighbour rules find
 * the side shared with the other disc and name the remaining sides by their offset from it. They
 * rest on the loop never stopping at a corner and never closing early.
 */
#include <algorithm>

#include "hints/afleiding.h"

namespace {

constexpr HintSoort kPunt = HintSoort::Punt;
constexpr HintSoort kStreep = HintSoort::Streep;
constexpr int kEersteHoekpuntSchijf = 181;

// Three lines meet at a vertex: with one of them thin, the other two decide it.
HintDoel Hoekpunt(const RegelBord& b, int l1, int l2, int l3) {
  const int dun = (b.Dun(l1) ? 1 : 0) + (b.Dun(l2) ? 1 : 0) + (b.Dun(l3) ? 1 : 0);
  if (dun != 1) return {};
  // With exactly one thin line, failing the first two tests leaves l3.
  const int lijn = b.Dun(l1) ? l1 : b.Dun(l2) ? l2 : l3;
  // The thin line adds 0, a thick one 1 and a bullet 2. One thick and one bullet give 3, so the
  // loop must go on through the thin line; two thick (2) or two bullets (4) rule it out.
  const int som = b.SpeelWaarden[l1] + b.SpeelWaarden[l2] + b.SpeelWaarden[l3];
  return {som == 3 ? kStreep : kPunt, lijn};
}

bool LijnVan(const std::array<TopologieNummer, 6>& rij, int lijn) { return std::find(rij.begin(), rij.end(), lijn) != rij.end(); }

// The position in d of the line d shares with its hexagonal neighbour e.
int PositieNaar(const RegelBord& b, int d, int e) {
  for (int k = 0; k < 6; ++k) {
    if (LijnVan(b.Tabellen.SchijfStreepArray[e], b.Lijn(d, k))) return k;
  }
  // Also the result when no side is shared, so callers must pass a real neighbour of d.
  return 0;
}

// Each neighbour of d in table order whose number `past`.
template <class Past, class Regel>
HintDoel PerBuur(const RegelBord& b, int d, Past past, Regel regel) {
  for (const int e : b.Tabellen.BurenArray[d]) {
    if (!past(b.Getal(e))) continue;
    if (const HintDoel h = regel(e); Gevonden(h)) return h;
  }
  return {};
}


HintDoel HoekpuntRegelBij(const RegelBord& b, int d) {
  // Discs 181..260 (edge points and face centres) and the twelve corners after them touch no
  // vertex twice, and between them they touch all 540.
  if (d < kEersteHoekpuntSchijf) return {};
  // These 80 hexagons cover 480 corners and the twelve pentagons the other 60, which makes the
  // 540.
  if (d <= AantalZeshoeken) {
    return PerPositie([&b, d](int k) { return Hoekpunt(b, b.Lijn(d, k), b.Buiten(d, k), b.Lijn(d, k + 1)); });
  }
  const Topologie& t = b.Tabellen;
  const int r = d - AantalZeshoeken;
  for (int k = 0; k < 5; ++k) {
    const HintDoel h = Hoekpunt(b, t.HoekStreepArray[r][k], t.HoekStuitArray[r][k], t.HoekStreepArray[r][(k + 1) % 5]);
    if (Gevonden(h)) return h;
  }
  return {};
}

HintDoel TelRegelBij(const RegelBord& b, int d) {
  return AlsGetal(b, d, [](int v) { return v <= 5; }, [&b, d]() -> HintDoel {
    int dik = 0;
    int punten = 0;
    // Lines count from 1, so 0 can stand for no thin line found.
    int eersteDun = 0;
    for (int k = 0; k < 6; ++k) {
      const int lijn = b.Lijn(d, k);
      dik += b.Dik(lijn) ? 1 : 0;
      punten += b.Punt(lijn) ? 1 : 0;
      if (eersteDun == 0 && b.Dun(lijn)) eersteDun = lijn;
    }
    if (eersteDun == 0) return {};
    const int v = b.Getal(d);
    // The number is used up, so what is still thin is a bullet. A 0 meets this before anything is
    // drawn.
    if (dik == v) return {kPunt, eersteDun};
    // The bullets are used up: a 2 with four of them needs both other sides thick.
    if (punten == 6 - v) return {kStreep, eersteDun};
    return {};
  });
}

HintDoel TweeVijvenBij(const RegelBord& b, int d) {
  return AlsGetal(b, d, [](int v) { return v == 5; }, [&b, d]() {
    return PerBuur(b, d, [](int v) { return v == 5; }, [&b, d](int e) {
      const int k = PositieNaar(b, d, e);
      // Leaving the shared side out would close a ring of ten lines round the pair. Once it is
      // thick, one side is dropped at each of its ends, one by each 5, so the three sides of d not
      // touching it are thick.
      return EersteDunne(b, kStreep, {b.Lijn(d, k), b.Lijn(d, k + 2), b.Lijn(d, k + 3), b.Lijn(d, k + 4)});
    });
  });
}

HintDoel EenNaastEenTweeVijfBij(const RegelBord& b, int d) {
  return AlsGetal(b, d, [](int v) { return v == 1; }, [&b, d]() {
    return PerBuur(b, d, [](int v) { return v == 1 || v == 2 || v == 5; }, [&b, d](int e) {
      // Without the shared side a 5 would force the two sides of d next to it, too many for a 1.
      // Beside a 1 or 2 a thick shared side could not run on at both ends within the two numbers.
      return EersteDunne(b, b.Getal(e) == 5 ? kStreep : kPunt, {b.Lijn(d, PositieNaar(b, d, e))});
    });
  });
}

HintDoel EenNaastVierBij(const RegelBord& b, int d) {
  return AlsGetal(b, d, [](int v) { return v == 1; }, [&b, d]() {
    return PerBuur(b, d, [](int v) { return v == 4; }, [&b, d](int e) {
      const int k = PositieNaar(b, d, e);
      // If the 1 had its line on one of these far sides, the shared side and the 4's two sides
      // next to it would all be empty, leaving the 4 only three.
      return EersteDunne(b, kPunt, {b.Lijn(d, k + 2), b.Lijn(d, k + 3), b.Lijn(d, k + 4)});
    });
  });
}

HintDoel TweeNaastTweeVijvenBij(const RegelBord& b, int d) {
  const Topologie& t = b.Tabellen;
  return AlsGetal(b, d, [](int v) { return v == 2; }, [&b, &t, d]() -> HintDoel {
    int e1 = 0;
    int e2 = 0;
    int vijven = 0;
    for (const int e : t.BurenArray[d]) {
      if (b.Getal(e) != 5) continue;
      ++vijven;
      if (e1 == 0) {
        e1 = e;
      } else if (e2 == 0) {
        e2 = e;
      }
    }
    // The argument below holds for a pair, so a third 5 beside d drops the rule.
    if (vijven != 2) return {};
    const bool raken = std::find(t.BurenArray[e1].begin(), t.BurenArray[e1].end(), e2) != t.BurenArray[e1].end();
    for (int k = 0; k < 6; ++k) {
      const int lijn = b.Lijn(d, k);
      if (!b.Dun(lijn)) continue;
      const bool bij1 = LijnVan(t.SchijfStreepArray[e1], lijn);
      const bool bij2 = LijnVan(t.SchijfStreepArray[e2], lijn);
      if (raken) {
        const bool langs = bij1 || bij2 || LijnVan(t.SchijfStuitArray[e1], lijn) || LijnVan(t.SchijfStuitArray[e2], lijn);
        // Each 5 needs its shared side thick, or else both sides of d flanking it. With the 5s
        // touching, every such choice stays within four consecutive sides of d, so the remaining
        // two are bullets.
        if (!langs) return {kPunt, lijn};
      } else if (bij1 || bij2) {
        // With the 5s apart, skipping one shared side would spend the 2 on its flanks and leave
        // the other 5 unsatisfied, so both shared sides are thick.
        return {kStreep, lijn};
      }
    }
    return {};
  });
}

}  // namespace

const Afleiding HoekpuntRegel{HoekpuntRegelBij, OverBord<HoekpuntRegelBij>};
const Afleiding TelRegel{TelRegelBij, OverBord<TelRegelBij>};
const Afleiding TweeVijven{TweeVijvenBij, OverBord<TweeVijvenBij>};
const Afleiding EenNaastEenTweeVijf{EenNaastEenTweeVijfBij, OverBord<EenNaastEenTweeVijfBij>};
const Afleiding EenNaastVier{EenNaastVierBij, OverBord<EenNaastVierBij>};
const Afleiding TweeNaastTweeVijven{TweeNaastTweeVijvenBij, OverBord<TweeNaastTweeVijvenBij>};
