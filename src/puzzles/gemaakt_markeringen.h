#pragma once
#include <cstdint>
#include <map>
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

// The marks are read from the store as they are asked for, each key once, and written
// nowhere else than where a puzzle is marked: what a load or a wipe costs never grows with
// the number of puzzles solved. A key is read whatever else the store holds, so no stored
// number can hide a mark.
class GemaaktMarkeringen {
 public:
  explicit GemaaktMarkeringen(scene::Store& store) : store_(store) {}

  // What was read is forgotten: the store, perhaps changed meanwhile, is read again.
  void Vergeet();
  bool IsOpgelost(int nummer) const;
  // Marks generated puzzle `nummer` in its key, into the key as it is stored by now so that
  // another tab's marks there stay; one marked already writes nothing.
  void Markeer(int nummer);
  // How many generated puzzles are marked: every key, read once until the next Vergeet.
  int Aantal() const;

 private:
  // Key k's bits, read once.
  std::uint32_t Woord(int k) const;

  scene::Store& store_;
  // Until the count: the keys read so far, by their number k.
  mutable std::map<int, std::uint32_t> gelezen_;
  // From the count on: every key, k at k - 1, and how many bits they hold.
  mutable std::vector<std::uint32_t> alle_;
  mutable int aantal_ = 0;
};
