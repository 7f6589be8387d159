/*
 * Appends a step by cutting the ring off at the cursor first, so undone steps free room before the
 * oldest is given up.
 */
#include "play/zet_geschiedenis.h"

void ZetGeschiedenis::Leg(const LijnWijziging& wijziging) {
  if (wijziging.Oud == wijziging.Nieuw) return;
  aantal_ = plek_;
  if (aantal_ == kMaximum) {
    begin_ = (begin_ + 1) % kMaximum;
    --aantal_;
  }
  zetten_[(begin_ + aantal_) % kMaximum] = {wijziging.Lijn, wijziging.Oud, wijziging.Nieuw};
  plek_ = ++aantal_;
}
