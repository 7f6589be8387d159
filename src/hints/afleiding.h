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

// One of stages 3..17: its finding at one disc d of 1..272, reading only d's own lines and the
// lines outside its vertices (`Lijn`, `Buiten`; for corner r, as disc 260 + r, its
// `HoekStreepArray` and `HoekStuitArray` rows), so that a caller that knows which lines
// changed need only look again around them; and its hint over the whole board, the finding at
// the lowest disc that has one.
struct Afleiding {
  HintDoel (*OpSchijf)(const RegelBord& b, int d);
  HintDoel (*OpBord)(const RegelBord& b);
};

// The whole-board scan of a stage, made beside the stage's own code so that it runs inline.
template <HintDoel (*OpSchijf)(const RegelBord&, int)>
HintDoel OverBord(const RegelBord& b) {
  for (int d = 1; d <= AantalSchijven; ++d) {
    if (const HintDoel h = OpSchijf(b, d); Gevonden(h)) return h;
  }
  return {};
}

// Stages 3..8. Only the vertex rule looks at the corners, after every hexagon.
extern const Afleiding HoekpuntRegel;
extern const Afleiding TelRegel;
extern const Afleiding TweeVijven;
extern const Afleiding EenNaastEenTweeVijf;
extern const Afleiding EenNaastVier;
extern const Afleiding TweeNaastTweeVijven;

// Stages 9..17.
extern const Afleiding VijfOfEenMetBuitenlijn;
extern const Afleiding TweeMetPuntBuitenlijn;
extern const Afleiding VierOfTweeMetTweePunten;
extern const Afleiding DrieMetTweePunten;
extern const Afleiding EenTekortTweeDun;
extern const Afleiding VierMetBuitenlijnen;
extern const Afleiding DrieMetVasteBuitenlijn;
extern const Afleiding DrieMetPuntTegenoverDik;
extern const Afleiding DrieMetPuntEnTweeDik;

// Stages 3..17 in the order they are tried.
inline constexpr const Afleiding* kAfleidingen[] = {
    &HoekpuntRegel,          &TelRegel,               &TweeVijven,           &EenNaastEenTweeVijf,
    &EenNaastVier,           &TweeNaastTweeVijven,    &VijfOfEenMetBuitenlijn, &TweeMetPuntBuitenlijn,
    &VierOfTweeMetTweePunten, &DrieMetTweePunten,     &EenTekortTweeDun,     &VierMetBuitenlijnen,
    &DrieMetVasteBuitenlijn, &DrieMetPuntTegenoverDik, &DrieMetPuntEnTweeDik,
};
inline constexpr int kEersteAfleiding = 3;
inline constexpr int kAantalAfleidingen = static_cast<int>(std::size(kAfleidingen));
