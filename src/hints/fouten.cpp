#include "hints/afleiding.h"

HintDoel FoutePunt(const BordStand& stand) {
  for (int n = 1; n <= AantalStrepen; ++n) {
    if (stand.SpeelWaarden[n] == 2 && stand.AntwoordWaarden[n] == 1) return {HintSoort::Correctie, n, 2, 1};
  }
  return {};
}

HintDoel FouteStreep(const BordStand& stand) {
  for (int n = 1; n <= AantalStrepen; ++n) {
    if (stand.SpeelWaarden[n] == 1 && stand.AntwoordWaarden[n] == 0) return {HintSoort::Correctie, n, 1, 2};
  }
  return {};
}
