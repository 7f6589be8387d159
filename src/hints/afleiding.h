#pragma once
#include <array>
#include <initializer_list>
#include <iterator>

#include "board/topologie.h"
#include "hints/hint_zoeker.h"
#include "board/bord.h"

// What the deduction stages may see: the line states and the numbers, never the answer.
struct RegelBord {
  const std::array<int, 811>& SpeelWaarden;
  const SchijfRij& SchijfWaarden;
  const Topologie& Tabellen;

  int Getal(int d) const { return SchijfWaarden[d]; }
  // Positions around a hexagonal disc wrap: callers add up to 5 to a position 0..5.
  int Lijn(int d, int k) const { return Tabellen.SchijfStreepArray[d][k % 6]; }
  int Buiten(int d, int k) const { return Tabellen.SchijfStuitArray[d][k % 6]; }
  bool Dun(int lijn) const { return SpeelWaarden[lijn] == LijnStand::Dun; }
  bool Dik(int lijn) const { return SpeelWaarden[lijn] == LijnStand::Dik; }
  bool Punt(int lijn) const { return SpeelWaarden[lijn] == LijnStand::Punt; }
};

struct Kandidaat {
  int lijn;
  HintSoort soort;
};

// The first thin line among the candidates, in the order given.
inline HintDoel EersteDunne(const RegelBord& b, std::initializer_list<Kandidaat> kandidaten) {
  for (const Kandidaat& k : kandidaten) {
    if (b.Dun(k.lijn)) return {k.soort, k.lijn};
  }
  return {};
}
inline HintDoel EersteDunne(const RegelBord& b, HintSoort soort, std::initializer_list<int> lijnen) {
  for (const int lijn : lijnen) {
    if (b.Dun(lijn)) return {soort, lijn};
  }
  return {};
}

// `regel` for hexagon d when its number `past`; nothing for any other disc.
template <class Past, class Regel>
HintDoel AlsGetal(const RegelBord& b, int d, Past past, Regel regel) {
  if (d > AantalZeshoeken || !past(b.Getal(d))) return {};
  return regel();
}

// Positions 0..5 of one disc in increasing order.
template <class Regel>
HintDoel PerPositie(Regel regel) {
  for (int k = 0; k < 6; ++k) {
    if (const HintDoel h = regel(k); Gevonden(h)) return h;
  }
  return {};
}

// Stages 1 and 2: the player's errors, read against the answer.
HintDoel FoutePunt(const BordStand& stand);
HintDoel FouteStreep(const BordStand& stand);

// Stages 3..17, each looking at one disc d of 1..272 and reading only d's own lines and the
// lines outside its vertices (`Lijn`, `Buiten`, for a corner its `HoekStreepArray` and
// `HoekStuitArray` rows as disc 260 + r). A stage's hint is its finding at the lowest disc
// that has one, so a caller that knows which lines changed need only look again around them.
using Afleiding = HintDoel (*)(const RegelBord& b, int d);

// Stages 3..8. Only the vertex rule looks at the corners, after every hexagon.
HintDoel HoekpuntRegel(const RegelBord& b, int d);
HintDoel TelRegel(const RegelBord& b, int d);
HintDoel TweeVijven(const RegelBord& b, int d);
HintDoel EenNaastEenTweeVijf(const RegelBord& b, int d);
HintDoel EenNaastVier(const RegelBord& b, int d);
HintDoel TweeNaastTweeVijven(const RegelBord& b, int d);

// Stages 9..17.
HintDoel VijfOfEenMetBuitenlijn(const RegelBord& b, int d);
HintDoel TweeMetPuntBuitenlijn(const RegelBord& b, int d);
HintDoel VierOfTweeMetTweePunten(const RegelBord& b, int d);
HintDoel DrieMetTweePunten(const RegelBord& b, int d);
HintDoel EenTekortTweeDun(const RegelBord& b, int d);
HintDoel VierMetBuitenlijnen(const RegelBord& b, int d);
HintDoel DrieMetVasteBuitenlijn(const RegelBord& b, int d);
HintDoel DrieMetPuntTegenoverDik(const RegelBord& b, int d);
HintDoel DrieMetPuntEnTweeDik(const RegelBord& b, int d);

// Stages 3..17 in the order they are tried.
inline constexpr Afleiding kAfleidingen[] = {
    HoekpuntRegel,          TelRegel,               TweeVijven,           EenNaastEenTweeVijf,
    EenNaastVier,           TweeNaastTweeVijven,    VijfOfEenMetBuitenlijn, TweeMetPuntBuitenlijn,
    VierOfTweeMetTweePunten, DrieMetTweePunten,     EenTekortTweeDun,     VierMetBuitenlijnen,
    DrieMetVasteBuitenlijn, DrieMetPuntTegenoverDik, DrieMetPuntEnTweeDik,
};
inline constexpr int kEersteAfleiding = 3;
inline constexpr int kAantalAfleidingen = static_cast<int>(std::size(kAfleidingen));

// One stage's hint over the whole board: its finding at the lowest disc.
HintDoel EersteOpBord(const RegelBord& b, Afleiding afleiding);
