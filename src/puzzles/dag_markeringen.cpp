#include "puzzles/dag_markeringen.h"

#include <algorithm>

DagSeries DagMarkeringen::Series(int vandaag) const {
  DagSeries series;
  if (!IsDagNummer(vandaag)) return series;
  // Reads every key once, so the walk below looks up no key twice.
  markeringen_.Aantal();
  int serie = 0;
  const int laatste = DagPlaats(vandaag);
  for (int plaats = 0; plaats <= laatste; ++plaats) {
    if (markeringen_.IsGemarkeerd(plaats)) {
      ++series.Opgelost;
      series.Beste = std::max(series.Beste, ++serie);
    } else if (plaats < laatste) {
      serie = 0;
    }
  }
  series.Huidig = serie;
  return series;
}
