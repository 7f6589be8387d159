#include "play/zet_geschiedenis.h"

void ZetGeschiedenis::Leg(const LijnWijziging& wijziging) {
  if (wijziging.Oud == wijziging.Nieuw) return;
  zetten_.resize(plek_);
  zetten_.push_back({wijziging.Lijn, wijziging.Oud, wijziging.Nieuw});
  ++plek_;
}
