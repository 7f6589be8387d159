#pragma once
#include <cstddef>
#include <vector>

#include "board/bord.h"

// The line changes since the scene started, in order, and how far back the player has gone:
// the steps before the cursor can be undone, those after it redone. Held in memory only.
class ZetGeschiedenis {
 public:
  // One line change: the line went from Oud to Nieuw.
  struct Zet {
    int Lijn = 0;
    int Oud = 0;
    int Nieuw = 0;
  };

  // Room for a long session, taken once, so recording a step never allocates; past it the
  // oldest step gives way.
  static constexpr std::size_t kMaximum = 4096;
  ZetGeschiedenis() : zetten_(kMaximum) {}

  // A new change drops every step that was undone; a change that left the line as it was
  // is no step.
  void Leg(const LijnWijziging& wijziging);

  bool KanTerug() const { return plek_ > 0; }
  bool KanVooruit() const { return plek_ < aantal_; }
  // The step to take back or to take again, the cursor moved past it; only when there is one.
  const Zet& Terug() { return zetten_[(begin_ + --plek_) % kMaximum]; }
  const Zet& Vooruit() { return zetten_[(begin_ + plek_++) % kMaximum]; }

 private:
  // A ring: the oldest step at begin_, aantal_ steps kept, the cursor plek_ steps past it.
  std::vector<Zet> zetten_;
  std::size_t begin_ = 0;
  std::size_t aantal_ = 0;
  std::size_t plek_ = 0;
};
