#include "puzzles/dag_markeringen.h"

#include <algorithm>

DagSeries DagMarkeringen::Series(int vandaag) const {
  DagSeries series;
  if (!IsDagNummer(vandaag)) return series;
  // Each key up to today's is read once, as the walk first asks for one of its dates; the keys
  // of later dates are never read.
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
