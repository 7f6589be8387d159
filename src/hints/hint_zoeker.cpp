#include "hints/hint_zoeker.h"

#include "hints/afleiding.h"
#include "hints/strengen.h"

namespace {

using Afleiding = HintDoel (*)(const RegelBord&);

// Stages 3..17 in the order they are tried.
constexpr Afleiding kAfleidingen[] = {
    HoekpuntRegel,          TelRegel,               TweeVijven,           EenNaastEenTweeVijf,
    EenNaastVier,           TweeNaastTweeVijven,    VijfOfEenMetBuitenlijn, TweeMetPuntBuitenlijn,
    VierOfTweeMetTweePunten, DrieMetTweePunten,     EenTekortTweeDun,     VierMetBuitenlijnen,
    DrieMetVasteBuitenlijn, DrieMetPuntTegenoverDik, DrieMetPuntEnTweeDik,
};
constexpr int kEersteAfleiding = 3;
constexpr int kStrengStap = 18;

HintDoel MetStap(HintDoel doel, int stap) {
  doel.Stap = stap;
  return doel;
}

}  // namespace

HintDoel ZoekHintVoorStrengen(const BordStand& stand, const Topologie& tabellen) {
  if (const HintDoel h = FoutePunt(stand); Gevonden(h)) return MetStap(h, 1);
  if (const HintDoel h = FouteStreep(stand); Gevonden(h)) return MetStap(h, 2);
  // The deductions get no view of the answer.
  const RegelBord bord{stand.SpeelWaarden, stand.SchijfWaarden, tabellen};
  int stap = kEersteAfleiding;
  for (const Afleiding afleiding : kAfleidingen) {
    if (const HintDoel h = afleiding(bord); Gevonden(h)) return MetStap(h, stap);
    ++stap;
  }
  return {};
}

HintDoel ZoekHint(const BordStand& stand, const Topologie& tabellen, StrengWerk& werk) {
  if (const HintDoel h = ZoekHintVoorStrengen(stand, tabellen); Gevonden(h)) return h;
  const StrengVelden velden = VeldenVan(werk);
  const BuurStreepTabel& buren = tabellen.BuurStreepArray;
  NummerStrengen(stand.SpeelWaarden, buren, velden, [&] { KleurStreng(stand.SpeelWaarden, buren, velden); });
  const HintDoel h = KleurStrepen2(stand, buren, velden);
  return Gevonden(h) ? MetStap(h, kStrengStap) : h;
}

void PasHintToe(const HintDoel& doel, std::array<int, 811>& SpeelWaarden, int& FoutTeller) {
  switch (doel.Soort) {
    case HintSoort::Geen:
      return;
    case HintSoort::Punt:
      SpeelWaarden[doel.STNR] = 2;
      return;
    case HintSoort::Streep:
      // A drawn hint is taken to be an answer line: the stages before it left no error.
      SpeelWaarden[doel.STNR] = 1;
      --FoutTeller;
      return;
    case HintSoort::Correctie:
      SpeelWaarden[doel.STNR] = doel.GDST;
      --FoutTeller;
      return;
  }
}
