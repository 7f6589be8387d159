#include "screens/streep_actie.h"

#include <limits>

void StreepActie::PressBegin(int SN, scene::Vec2 pointer) {
  Druk& d = drukken_[SN];
  // Until the build has ended the tables a tap needs are not all there. A press begun then
  // can never become a tap, however quickly it ends.
  d.T1 = eigenaar_->NeemtTikken() ? klok_->Now() : -std::numeric_limits<double>::infinity();
  d.Xin = pointer.x;
  d.Yin = pointer.y;
}

void StreepActie::PressEnd(int SN, scene::Vec2 pointer) {
  const Druk& d = drukken_[SN];
  const double T2 = klok_->Now();
  const float Xuit = pointer.x, Yuit = pointer.y;
  const float Afstand = (d.Yin - Yuit) * (d.Yin - Yuit) + (d.Xin - Xuit) * (d.Xin - Xuit);
  // Frame times add up with rounding: a press of 0.2 s may measure a hair under it.
  if (Afstand < 36 && T2 - d.T1 < 0.2 - 1e-9) eigenaar_->Tik(SN);
}
