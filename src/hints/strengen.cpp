/*
 * Numbers each open strand of thick lines from one end to the other, then uses the numbers to spot
 * a thin line that would close a strand too early. The numbering must be fresh for the current
 * lines before the check runs.
 */
#include "hints/strengen.h"

void KleurStreng(const StandRij& SpeelWaarden, const BuurStreepTabel& buren, StrengWerk& werk) {
  // Every step numbers a line that had none, so the walk ends within 810 steps.
  do {
    werk.StrengEinde = true;
    for (const int m : buren[werk.OS]) {
      if (SpeelWaarden[m] == LijnStand::Dik && werk.StreepKleurArray[m] == 0) {
        werk.OS = m;
        werk.StreepKleurArray[m] = werk.StreepKleur;
        werk.StrengEinde = false;
        // Taking one neighbour per pass keeps the walk moving in a single direction from the end.
        break;
      }
    }
  } while (!werk.StrengEinde);
}

void NummerStrengen(const StandRij& SpeelWaarden, const BuurStreepTabel& buren, StrengWerk& werk) {
  werk.StreepKleur = 0;
  werk.StreepKleurArray.fill(0);
  for (int n = 1; n <= AantalStrepen; ++n) {
    // The walk has already numbered a strand's far end, so the scan does not start there again.
    if (SpeelWaarden[n] != LijnStand::Dik || werk.StreepKleurArray[n] != 0) continue;
    int dikBuren = 0;
    for (const int m : buren[n]) dikBuren += SpeelWaarden[m] == LijnStand::Dik ? 1 : 0;
    if (dikBuren != 1) continue;
    werk.StreepKleurArray[n] = ++werk.StreepKleur;
    werk.OS = n;
    KleurStreng(SpeelWaarden, buren, werk);
  }
}

HintDoel KleurStrepen2(const BordStand& stand, const BuurStreepTabel& buren, const StrengWerk& werk) {
  for (int n = 1; n <= AantalStrepen; ++n) {
    if (stand.SpeelWaarden[n] != LijnStand::Dun) continue;
    if (stand.FoutTeller >= 2) {
      const auto& b = buren[n];
      const auto& kleur = werk.StreepKleurArray;
      // Entries 0 and 1 touch one end of n, 2 and 3 the other.
      const int c0 = kleur[b[0]], c1 = kleur[b[1]], c2 = kleur[b[2]], c3 = kleur[b[3]];
      // Unnumbered neighbours hold 0, so the test for at least 1 keeps two zeros from counting as
      // one strand. Ends numbered 3 and 3 close a ring; 3 and 4 join two strands.
      const bool sluit = (c0 >= 1 && (c0 == c2 || c0 == c3)) || (c1 >= 1 && (c1 == c2 || c1 == c3));
      if (sluit) return {HintSoort::Punt, n};
    }
    if (stand.FoutTeller == 1 && stand.AntwoordWaarden[n] == 1) return {HintSoort::Streep, n};
  }
  return {};
}
