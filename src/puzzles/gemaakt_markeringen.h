#pragma once
#include <cstdint>
#include <vector>

#include "board/eindeloze_nummers.h"
#include "scene/store.h"

// The generated puzzles solved on this device, a mark per number under keys of our own, 30
// puzzles to a key: sleutel::GemaaktOpgelost then k = 1, 2, ... holds puzzles 53 + 30(k - 1)
// to 53 + 30k - 1, puzzle n at bit (n - 53) % 30.
inline constexpr int GemaaktPerSleutel = 30;
// The key of generated puzzle `nummer`.
constexpr int GemaaktOpgelostSleutel(int nummer) { return (nummer - EersteEindelozePuzzel) / GemaaktPerSleutel + 1; }
inline constexpr int GemaaktOpgelostSleutels = GemaaktOpgelostSleutel(HoogsteEindelozePuzzel);

class GemaaktMarkeringen {
 public:
  // The keys up to the one of `hoogste`, the highest generated puzzle reached (any other
  // value: none reached): a puzzle is reached before it can be solved, so no mark lies beyond.
  void Lees(const scene::Store& store, int hoogste);
  bool IsOpgelost(int nummer) const;
  // Marks generated puzzle `nummer` and writes its key; one marked already writes nothing.
  void Markeer(scene::Store& store, int nummer);
  // Every key that holds a mark, written again after the store was emptied.
  void Bewaar(scene::Store& store) const;
  // How many generated puzzles are marked.
  int Aantal() const;

 private:
  // Key k at index k - 1, as far as the highest key read or marked.
  std::vector<std::uint32_t> sleutels_;
};
