/*
 * Chained setters write straight into the inherited board arrays, so a later call overwrites an
 * earlier one on a line or disc they share.
 */
#include "hints/hint_bord_fixture.h"

HintBord::HintBord() {
  SchijfWaarden.fill(7);
  SchijfWaarden[0] = 0;
}

HintBord& HintBord::Getal(int d, int v) {
  SchijfWaarden[d] = v;
  return *this;
}

HintBord& HintBord::Zet(int lijn, int stand) {
  SpeelWaarden[lijn] = stand;
  return *this;
}

namespace {
// Any other character writes nothing: '?' keeps the state an earlier call gave the line, while '.'
// resets it to thin.
void ZetTeken(HintBord& b, int lijn, char teken) {
  if (teken == '.') b.Zet(lijn, 0);
  if (teken == '|') b.Zet(lijn, 1);
  if (teken == 'x') b.Zet(lijn, 2);
}
}  // namespace

HintBord& HintBord::Rond(int d, const char* lijnen, const char* buiten) {
  for (int k = 0; k < 6; ++k) {
    ZetTeken(*this, Lijn(d, k), lijnen[k]);
    ZetTeken(*this, Buiten(d, k), buiten[k]);
  }
  return *this;
}

HintBord& HintBord::Antwoord(int lijn) {
  AntwoordWaarden[lijn] = 1;
  return *this;
}

int VerwachteLijn(int d, const Verwacht& v) {
  if (v.waar == 'L') return HintBord::Lijn(d, v.positie);
  if (v.waar == 'O') return HintBord::Buiten(d, v.positie);
  return 0;
}
