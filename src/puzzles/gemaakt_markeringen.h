#pragma once
#include "board/gemaakte_nummers.h"
#include "puzzles/markeringen.h"
#include "puzzles/opslag_sleutels.h"
#include "scene/store.h"

// The generated puzzles of the numbered series solved on this device, a mark per number under
// keys of our own, 30 puzzles to a key: sleutel::GemaaktOpgelost then k = 1, 2, ... holds
// puzzles 53 + 30(k - 1) to 53 + 30k - 1, puzzle n at bit (n - 53) % 30.
inline constexpr int GemaaktPerSleutel = Markeringen::PerSleutel;
// The key of generated puzzle `nummer`.
constexpr int GemaaktOpgelostSleutel(int nummer) { return Markeringen::SleutelVan(nummer - EersteGemaaktePuzzel); }
inline constexpr int GemaaktOpgelostSleutels = GemaaktOpgelostSleutel(HoogsteGemaaktePuzzel);

class GemaaktMarkeringen {
 public:
  explicit GemaaktMarkeringen(scene::Store& store)
      : markeringen_(store, sleutel::GemaaktOpgelost, HoogsteGemaaktePuzzel - EersteGemaaktePuzzel + 1) {}

  void Vergeet() { markeringen_.Vergeet(); }
  bool IsOpgelost(int nummer) const { return IsInReeks(nummer) && markeringen_.IsGemarkeerd(nummer - EersteGemaaktePuzzel); }
  void Markeer(int nummer) {
    if (IsInReeks(nummer)) markeringen_.Markeer(nummer - EersteGemaaktePuzzel);
  }
  // How many generated puzzles are marked: every key, read once until the next Vergeet.
  int Aantal() const { return markeringen_.Aantal(); }

 private:
  static bool IsInReeks(int nummer) { return nummer >= EersteGemaaktePuzzel && nummer <= HoogsteGemaaktePuzzel; }
  Markeringen markeringen_;
};
