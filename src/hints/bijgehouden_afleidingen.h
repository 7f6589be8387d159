#pragma once
#include <array>
#include <cstdint>

#include "hints/afleiding.h"

// Stages 3..17 for a caller that changes one line at a time, such as the hint chain: which
// discs each stage has a finding at, read again only at the discs around a changed line, so
// the first finding is the full search's without a scan of the whole board for every hint.
class BijgehoudenAfleidingen {
 public:
  // Reads every stage at every disc of `bord`, whose line states the caller then changes.
  explicit BijgehoudenAfleidingen(const RegelBord& bord);

  // After each change of one line's state.
  void LijnGewijzigd(int lijn);

  // What the full search's stages 3..17 find now, with its stage.
  HintDoel Eerste() const;

 private:
  static constexpr int kWoorden = (AantalSchijven + 64) / 64;
  using Schijven = std::array<std::uint64_t, kWoorden>;

  void Lees(int d);

  RegelBord bord_;
  std::array<Schijven, kAantalAfleidingen> vindt_{};
};
