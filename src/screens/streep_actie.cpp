#include "screens/streep_actie.h"

#include <limits>

void StreepActie::PressBegin(scene::Vec2 pointer) {
  // Until the build has ended the tables a tap needs are not all there. A press begun then
  // can never become a tap, however quickly it ends.
  T1 = eigenaar_->NeemtTikken() ? klok_->Now() : -std::numeric_limits<double>::infinity();
  Xin = pointer.x;
  Yin = pointer.y;
}

void StreepActie::PressEnd(scene::Vec2 pointer) {
  T2 = klok_->Now();
  Xuit = pointer.x;
  Yuit = pointer.y;
  Afstand = (Yin - Yuit) * (Yin - Yuit) + (Xin - Xuit) * (Xin - Xuit);
  // Frame times add up with rounding: a press of 0.2 s may measure a hair under it.
  if (Afstand < 36 && T2 - T1 < 0.2 - 1e-9) eigenaar_->Tik(SN);
}
