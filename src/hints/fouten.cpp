/*
 * Two upward scans find the lowest line contradicting the answer, either a bullet on an answer
 * line or a thick line off it; thin lines are passed over.
 */
#include "hints/afleiding.h"

HintDoel FoutePunt(const BordStand& stand) {
  for (int n = 1; n <= AantalStrepen; ++n) {
    if (stand.SpeelWaarden[n] == LijnStand::Punt && stand.AntwoordWaarden[n] == 1) {
      return {HintSoort::Correctie, n, LijnStand::Punt, LijnStand::Dik};
    }
  }
  return {};
}

HintDoel FouteStreep(const BordStand& stand) {
  for (int n = 1; n <= AantalStrepen; ++n) {
    if (stand.SpeelWaarden[n] == LijnStand::Dik && stand.AntwoordWaarden[n] == 0) {
      return {HintSoort::Correctie, n, LijnStand::Dik, LijnStand::Punt};
    }
  }
  return {};
}
