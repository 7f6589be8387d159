/*
 * Deduces lines from a numbered hexagon and the lines leaving its corners. Lijn(d, k) is side k,
 * Buiten(d, k) leaves the corner between sides k and k+1, and offsets past 5 wrap round. The loop
 * takes two or none of the three lines at a corner, so a bulleted outer line makes its two sides
 * equal and a thick one makes exactly one of them thick. The rules combine this with the number,
 * which fixes how many sides are thick.
 */
#include "hints/afleiding.h"

namespace {

constexpr HintSoort kPunt = HintSoort::Punt;
constexpr HintSoort kStreep = HintSoort::Streep;

// The number is captured by value because the predicate outlives this call.
auto Is(int getal) {
  return [getal](int v) { return v == getal; };
}
auto IsEenVan(int a, int b) {
  return [a, b](int v) { return v == a || v == b; };
}


HintDoel VijfOfEenMetBuitenlijnBij(const RegelBord& b, int d) {
  return AlsGetal(b, d, IsEenVan(5, 1), [&b, d]() {
    const HintSoort soort = b.Getal(d) == 5 ? kStreep : kPunt;
    return PerPositie([&b, d, soort](int k) -> HintDoel {
      const int buiten = b.Buiten(d, k);
      // Exactly one of sides k and k+1 is thick, so the other four must all be thick for a 5 (1 +
      // 4) and all be bullets for a 1.
      if (b.Dik(buiten)) return EersteDunne(b, soort, {b.Lijn(d, k + 2), b.Lijn(d, k + 3), b.Lijn(d, k + 4), b.Lijn(d, k + 5)});
      // Sides k and k+1 are equal. Two bullets would leave a 5 at most four sides, and two thick
      // lines are too many for a 1.
      if (b.Punt(buiten)) return EersteDunne(b, soort, {b.Lijn(d, k), b.Lijn(d, k + 1)});
      return {};
    });
  });
}

HintDoel TweeMetPuntBuitenlijnBij(const RegelBord& b, int d) {
  return AlsGetal(b, d, Is(2), [&b, d]() {
    return PerPositie([&b, d](int k) -> HintDoel {
      if (!b.Punt(b.Buiten(d, k))) return {};
      // If sides k and k+1 were both thick they would be the whole 2, leaving sides k+2 to k+5 and
      // the corners between them empty. A thick line at any of those places therefore makes both
      // bullets. Outer lines k+1 and k+5 are not tested, as they fit the pair.
      bool dik = false;
      for (int s = 2; s <= 5; ++s) dik = dik || b.Dik(b.Lijn(d, k + s));
      for (int s = 2; s <= 4; ++s) dik = dik || b.Dik(b.Buiten(d, k + s));
      if (!dik) return {};
      return EersteDunne(b, kPunt, {b.Lijn(d, k), b.Lijn(d, k + 1)});
    });
  });
}

HintDoel VierOfTweeMetTweePuntenBij(const RegelBord& b, int d) {
  return AlsGetal(b, d, IsEenVan(4, 2), [&b, d]() {
    const HintSoort soort = b.Getal(d) == 4 ? kStreep : kPunt;
    return PerPositie([&b, d, soort](int k) -> HintDoel {
      // Two bulleted corners in a row make three sides equal. Three bullets leave a 4 only three
      // sides, and three thick lines exceed a 2.
      if (!b.Punt(b.Buiten(d, k)) || !b.Punt(b.Buiten(d, k + 1))) return {};
      return EersteDunne(b, soort, {b.Lijn(d, k), b.Lijn(d, k + 1), b.Lijn(d, k + 2)});
    });
  });
}

HintDoel DrieMetTweePuntenBij(const RegelBord& b, int d) {
  return AlsGetal(b, d, Is(3), [&b, d]() {
    return PerPositie([&b, d](int k) -> HintDoel {
      if (!b.Punt(b.Buiten(d, k))) return {};
      // Sides k to k+2 are equal, so either they or the opposite three make up the 3. Both cases
      // change state at corners k+2 and k+5 and nowhere else, which settles these outer lines
      // without knowing which case holds.
      if (b.Punt(b.Buiten(d, k + 1))) {
        const HintDoel h = EersteDunne(b, {{b.Buiten(d, k + 2), kStreep},
                                           {b.Buiten(d, k + 3), kPunt},
                                           {b.Buiten(d, k + 4), kPunt},
                                           {b.Buiten(d, k + 5), kStreep}});
        if (Gevonden(h)) return h;
      }
      // Two equal pairs give an even count, so the odd third thick side is one of k+4 and k+5.
      // Just one pair is then thick, so sides k+1 and k+2 differ too.
      if (b.Punt(b.Buiten(d, k + 2))) return EersteDunne(b, kStreep, {b.Buiten(d, k + 1), b.Buiten(d, k + 4)});
      return {};
    });
  });
}

HintDoel EenTekortTweeDunBij(const RegelBord& b, int d) {
  return AlsGetal(b, d, [](int v) { return v >= 1 && v <= 5; }, [&b, d]() -> HintDoel {
    int dik = 0;
    int dun = 0;
    int posities[2] = {0, 0};
    for (int k = 0; k < 6; ++k) {
      const int lijn = b.Lijn(d, k);
      dik += b.Dik(lijn) ? 1 : 0;
      if (b.Dun(lijn)) {
        // Only the first two positions are kept. The count runs on, so that three or more thin
        // sides are turned down below.
        if (dun < 2) posities[dun] = k;
        ++dun;
      }
    }
    if (dun != 2 || dik != b.Getal(d) - 1) return {};
    const int afstand = posities[1] - posities[0];
    // Side by side: the vertex between them is the one the missing line must pass.
    if (afstand == 1) return EersteDunne(b, kStreep, {b.Buiten(d, posities[0])});
    // Sides 0 and 5 are neighbours across the wrap, and their shared corner is number 5. A 3 with
    // two thick sides and these two thin gets the line there.
    if (afstand == 5) return EersteDunne(b, kStreep, {b.Buiten(d, 5)});
    return {};
  });
}

HintDoel VierMetBuitenlijnenBij(const RegelBord& b, int d) {
  return AlsGetal(b, d, Is(4), [&b, d]() {
    return PerPositie([&b, d](int k) -> HintDoel {
      const int buiten = b.Buiten(d, k);
      if (b.Punt(buiten)) {
        // Were sides k and k+1 both bullets, the other four would be thick and corners k+2 to k+4
        // would have bullets outside. One thick line there disproves it.
        if (b.Dik(b.Buiten(d, k + 2)) || b.Dik(b.Buiten(d, k + 3)) || b.Dik(b.Buiten(d, k + 4))) {
          return EersteDunne(b, kStreep, {b.Lijn(d, k), b.Lijn(d, k + 1)});
        }
        return {};
      }
      if (!b.Dik(buiten)) return {};
      // Corner k uses one thick side, so sides k+2 to k+5 hold three thick and one bullet. A
      // second thick outer line puts that bullet at its own corner, and the two sides away from it
      // are thick.
      if (b.Dik(b.Buiten(d, k + 2))) {
        if (const HintDoel h = EersteDunne(b, kStreep, {b.Lijn(d, k + 4), b.Lijn(d, k + 5)}); Gevonden(h)) return h;
      }
      if (b.Dik(b.Buiten(d, k + 3))) {
        if (const HintDoel h = EersteDunne(b, kStreep, {b.Lijn(d, k + 2), b.Lijn(d, k + 5)}); Gevonden(h)) return h;
      }
      if (b.Dik(b.Buiten(d, k + 4))) return EersteDunne(b, kStreep, {b.Lijn(d, k + 2), b.Lijn(d, k + 3)});
      return {};
    });
  });
}

HintDoel DrieMetVasteBuitenlijnBij(const RegelBord& b, int d) {
  return AlsGetal(b, d, Is(3), [&b, d]() {
    return PerPositie([&b, d](int k) -> HintDoel {
      // One of the 3 is spent at corner k, leaving exactly two thick sides among k+2 to k+5. A
      // bullet at one of the three corners between them then fixes the outer lines at the other
      // two.
      if (!b.Dik(b.Buiten(d, k)) || !(b.Dik(b.Lijn(d, k)) || b.Dik(b.Lijn(d, k + 1)))) return {};
      const int o2 = b.Buiten(d, k + 2);
      const int o3 = b.Buiten(d, k + 3);
      const int o4 = b.Buiten(d, k + 4);
      if (b.Punt(o2)) {
        if (const HintDoel h = EersteDunne(b, {{o3, kStreep}, {o4, kPunt}}); Gevonden(h)) return h;
      }
      if (b.Punt(o3)) {
        if (const HintDoel h = EersteDunne(b, {{o2, kStreep}, {o4, kStreep}}); Gevonden(h)) return h;
      }
      if (b.Punt(o4)) return EersteDunne(b, {{o2, kPunt}, {o3, kStreep}});
      return {};
    });
  });
}

HintDoel DrieMetPuntTegenoverDikBij(const RegelBord& b, int d) {
  return AlsGetal(b, d, Is(3), [&b, d]() {
    return PerPositie([&b, d](int k) -> HintDoel {
      if (!b.Punt(b.Buiten(d, k)) || !b.Dik(b.Buiten(d, k + 3))) return {};
      // Corner k+3 supplies one thick side and side k+2 or k+5 another. The equal pair k and k+1
      // would bring the count to 4, so both are bullets.
      if (!b.Dik(b.Lijn(d, k + 2)) && !b.Dik(b.Lijn(d, k + 5))) return {};
      return EersteDunne(b, kPunt, {b.Lijn(d, k), b.Lijn(d, k + 1)});
    });
  });
}

HintDoel DrieMetPuntEnTweeDikBij(const RegelBord& b, int d) {
  return AlsGetal(b, d, Is(3), [&b, d]() {
    return PerPositie([&b, d](int k) -> HintDoel {
      if (!b.Punt(b.Buiten(d, k))) return {};
      int dik = 0;
      for (int s = 2; s <= 5; ++s) dik += b.Dik(b.Lijn(d, k + s)) ? 1 : 0;
      // With two thick sides elsewhere, the equal pair at corner k would make 4 instead of 3.
      if (dik != 2) return {};
      return EersteDunne(b, kPunt, {b.Lijn(d, k), b.Lijn(d, k + 1)});
    });
  });
}

}  // namespace

// Each rule is entered as its single-disc function and as the same function run over the board, so
// both ways of searching share one piece of logic.
const Afleiding VijfOfEenMetBuitenlijn{VijfOfEenMetBuitenlijnBij, OverBord<VijfOfEenMetBuitenlijnBij>};
const Afleiding TweeMetPuntBuitenlijn{TweeMetPuntBuitenlijnBij, OverBord<TweeMetPuntBuitenlijnBij>};
const Afleiding VierOfTweeMetTweePunten{VierOfTweeMetTweePuntenBij, OverBord<VierOfTweeMetTweePuntenBij>};
const Afleiding DrieMetTweePunten{DrieMetTweePuntenBij, OverBord<DrieMetTweePuntenBij>};
const Afleiding EenTekortTweeDun{EenTekortTweeDunBij, OverBord<EenTekortTweeDunBij>};
const Afleiding VierMetBuitenlijnen{VierMetBuitenlijnenBij, OverBord<VierMetBuitenlijnenBij>};
const Afleiding DrieMetVasteBuitenlijn{DrieMetVasteBuitenlijnBij, OverBord<DrieMetVasteBuitenlijnBij>};
const Afleiding DrieMetPuntTegenoverDik{DrieMetPuntTegenoverDikBij, OverBord<DrieMetPuntTegenoverDikBij>};
const Afleiding DrieMetPuntEnTweeDik{DrieMetPuntEnTweeDikBij, OverBord<DrieMetPuntEnTweeDikBij>};
