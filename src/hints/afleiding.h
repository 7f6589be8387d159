#pragma once
#include <array>
#include <initializer_list>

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

// Discs 1..260 in increasing number; `regel` runs on each disc whose number `past`.
template <class Past, class Regel>
HintDoel PerSchijf(const RegelBord& b, Past past, Regel regel) {
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    if (!past(b.Getal(d))) continue;
    if (const HintDoel h = regel(d); Gevonden(h)) return h;
  }
  return {};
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

// Stages 3..8.
HintDoel HoekpuntRegel(const RegelBord& b);
HintDoel TelRegel(const RegelBord& b);
HintDoel TweeVijven(const RegelBord& b);
HintDoel EenNaastEenTweeVijf(const RegelBord& b);
HintDoel EenNaastVier(const RegelBord& b);
HintDoel TweeNaastTweeVijven(const RegelBord& b);

// Stages 9..17.
HintDoel VijfOfEenMetBuitenlijn(const RegelBord& b);
HintDoel TweeMetPuntBuitenlijn(const RegelBord& b);
HintDoel VierOfTweeMetTweePunten(const RegelBord& b);
HintDoel DrieMetTweePunten(const RegelBord& b);
HintDoel EenTekortTweeDun(const RegelBord& b);
HintDoel VierMetBuitenlijnen(const RegelBord& b);
HintDoel DrieMetVasteBuitenlijn(const RegelBord& b);
HintDoel DrieMetPuntTegenoverDik(const RegelBord& b);
HintDoel DrieMetPuntEnTweeDik(const RegelBord& b);
