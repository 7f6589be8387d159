/*
 * Keeps the count of wrong lines in step with the line states: TelFouten counts it afresh, after
 * which ZetLijn needs only the difference one change makes.
 */
#include "board/bord.h"

namespace {

int Fout(const BordStand& bord, int lijn, int stand) {
  return (stand == LijnStand::Dik) != (bord.AntwoordWaarden[lijn] == 1) ? 1 : 0;
}

}  // namespace

LijnWijziging ZetLijn(BordStand& bord, int lijn, int nieuw) {
  int& stand = bord.SpeelWaarden[lijn];
  const int oud = stand;
  // Thin to thick on an answer line adds 0 - 1; thin to bullet there adds 1 - 1.
  bord.FoutTeller += Fout(bord, lijn, nieuw) - Fout(bord, lijn, oud);
  stand = nieuw;
  const auto& schijven = DeTopologie().LijnSchijven[lijn];
  return {lijn, oud, nieuw, schijven[0], schijven[1], bord.FoutTeller == 0};
}

void TelFouten(BordStand& bord) {
  bord.FoutTeller = 0;
  bord.BasisFoutTeller = 0;
  for (int n = 1; n <= AantalStrepen; ++n) {
    bord.FoutTeller += Fout(bord, n, bord.SpeelWaarden[n]);
    bord.BasisFoutTeller += bord.AntwoordWaarden[n] == 1 ? 1 : 0;
  }
}
