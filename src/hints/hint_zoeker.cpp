/*
 * Runs the hint stages in a fixed order and stops at the first finding: lines that contradict the
 * answer, then the deductions, then the strands. Errors go first because the deductions take the
 * drawn lines as true. The second half turns a finding into a line state and applies it.
 */
#include "hints/hint_zoeker.h"

#include "hints/afleiding.h"
#include "hints/strengen.h"

namespace {

constexpr int kStrengStap = 18;

HintDoel MetStap(HintDoel doel, int stap) {
  doel.Stap = stap;
  return doel;
}

// Stages 3..17.
HintDoel Afleid(const BordStand& stand, const Topologie& tabellen) {
  // The deductions get no view of the answer.
  const RegelBord bord{stand.SpeelWaarden, stand.SchijfWaarden, tabellen};
  int stap = kEersteAfleiding;
  // The stage number is the place in this table, so reordering it changes both which hint wins and
  // the number reported.
  for (const Afleiding* afleiding : kAfleidingen) {
    if (const HintDoel h = afleiding->OpBord(bord); Gevonden(h)) return MetStap(h, stap);
    ++stap;
  }
  return {};
}

}  // namespace

HintDoel ZoekFout(const BordStand& stand) {
  if (const HintDoel h = FoutePunt(stand); Gevonden(h)) return MetStap(h, 1);
  if (const HintDoel h = FouteStreep(stand); Gevonden(h)) return MetStap(h, 2);
  return {};
}

HintDoel ZoekStrengen(const BordStand& stand, const Topologie& tabellen, StrengWerk& werk) {
  const BuurStreepTabel& buren = tabellen.BuurStreepArray;
  // The colours must be rebuilt from the current lines before the closing check reads them.
  NummerStrengen(stand.SpeelWaarden, buren, werk);
  const HintDoel h = KleurStrepen2(stand, buren, werk);
  // An empty result is passed on unstamped and keeps stage 0.
  return Gevonden(h) ? MetStap(h, kStrengStap) : h;
}

HintDoel ZoekHint(const BordStand& stand, const Topologie& tabellen, StrengWerk& werk) {
  if (const HintDoel h = ZoekFout(stand); Gevonden(h)) return h;
  if (const HintDoel h = Afleid(stand, tabellen); Gevonden(h)) return h;
  return ZoekStrengen(stand, tabellen, werk);
}

int HintStand(const HintDoel& doel) {
  switch (doel.Soort) {
    case HintSoort::Punt:
      return LijnStand::Punt;
    case HintSoort::Streep:
      return LijnStand::Dik;
    case HintSoort::Correctie:
      return doel.GDST;
    case HintSoort::Geen:
      break;
  }
  return LijnStand::Dun;
}

LijnWijziging PasHintToe(const HintDoel& doel, BordStand& bord) {
  if (!Gevonden(doel)) return {};
  return ZetLijn(bord, doel.STNR, HintStand(doel));
}
