#pragma once
#include "board/dag_nummers.h"
#include "puzzles/markeringen.h"
#include "puzzles/opslag_sleutels.h"
#include "scene/device.h"
#include "scene/store.h"

// The days' puzzles solved on this device: a mark per date, 30 dates to a key,
// sleutel::DagOpgelost then k = 1 .. DagOpgelostSleutels, the date at DagPlaats p in key
// p / 30 + 1, bit p % 30. At most 2435 keys, whatever is played. A mark belongs to the date of
// the puzzle solved, not to the clock at the moment: a puzzle finished after midnight, or in
// another time zone, still marks its own day.
inline constexpr int DagOpgelostSleutels = Markeringen::SleutelVan(AantalDagen - 1);

// The runs of days solved in a row, and the days solved, counted over the dates up to today.
struct DagSeries {
  int Huidig = 0;  // the run that ends today, or yesterday while today is still open
  int Beste = 0;
  int Opgelost = 0;
};

// The number of the puzzle of the device's date now; 0 when its clock shows a date outside
// ours.
inline int VandaagsDag(const scene::Device& apparaat) {
  const scene::LocalDate d = apparaat.Today();
  return DagNummer({d.year, d.month, d.day});
}

class DagMarkeringen {
 public:
  explicit DagMarkeringen(scene::Store& store) : markeringen_(store, sleutel::DagOpgelost, AantalDagen) {}

  void Vergeet() { markeringen_.Vergeet(); }
  bool IsOpgelost(int dag) const { return IsDagNummer(dag) && markeringen_.IsGemarkeerd(DagPlaats(dag)); }
  void Markeer(int dag) {
    if (IsDagNummer(dag)) markeringen_.Markeer(DagPlaats(dag));
  }
  // Marks of dates after `vandaag` count for nothing until their date comes: a clock set back
  // hides them for a while and loses none. All zero when `vandaag` is no day's number.
  DagSeries Series(int vandaag) const;

 private:
  Markeringen markeringen_;
};
