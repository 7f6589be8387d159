#pragma once
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "scene/store.h"

// Solved marks of places 0 .. `plaatsen` - 1, a bit each, 30 to a stored key: the family
// `voorvoegsel` then k = 1, 2, ... holds places 30(k - 1) to 30k - 1, place p at bit p % 30.
// The keys are read as they are asked for, each once, and written nowhere else than where a
// place is marked: what a load or a wipe costs never grows with the number of marks. A key is
// read whatever else the store holds, so no stored number can hide a mark.
class Markeringen {
 public:
  static constexpr int PerSleutel = 30;
  static constexpr int SleutelVan(int plaats) { return plaats / PerSleutel + 1; }

  Markeringen(scene::Store& store, std::string_view voorvoegsel, int plaatsen)
      : store_(store), voorvoegsel_(voorvoegsel), sleutels_(SleutelVan(plaatsen - 1)) {}

  // What was read is forgotten: the store, perhaps changed meanwhile, is read again.
  void Vergeet();
  bool IsGemarkeerd(int plaats) const;
  // Marks `plaats` in its key, into the key as it is stored by now so that another tab's
  // marks there stay; one marked already writes nothing.
  void Markeer(int plaats);
  // How many places are marked: every key, read once until the next Vergeet.
  int Aantal() const;

 private:
  // Key k's bits, read once.
  std::uint32_t Woord(int k) const;
  std::uint32_t LeesWoord(int k) const;

  scene::Store& store_;
  std::string_view voorvoegsel_;
  int sleutels_;
  // Until the count: the keys read so far, by their number k.
  mutable std::map<int, std::uint32_t> gelezen_;
  // From the count on: every key, k at k - 1, and how many bits they hold.
  mutable std::vector<std::uint32_t> alle_;
  mutable int aantal_ = 0;
};
