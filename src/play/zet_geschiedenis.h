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

  // Room for a long session is taken once, so recording a step allocates nothing.
  static constexpr std::size_t kGereserveerd = 4096;
  ZetGeschiedenis() { zetten_.reserve(kGereserveerd); }

  // A new change drops every step that was undone; a change that left the line as it was
  // is no step.
  void Leg(const LijnWijziging& wijziging);

  bool KanTerug() const { return plek_ > 0; }
  bool KanVooruit() const { return plek_ < zetten_.size(); }
  // The step to take back or to take again, the cursor moved past it; only when there is one.
  const Zet& Terug() { return zetten_[--plek_]; }
  const Zet& Vooruit() { return zetten_[plek_++]; }

 private:
  std::vector<Zet> zetten_;
  std::size_t plek_ = 0;
};
