#pragma once
#include "board/dag_nummers.h"
#include "board/gemaakte_nummers.h"
#include "generation/generator.h"
#include "generation/profiel.h"

// The difficulty band puzzle `nummer` must land in: from just above the catalogue's hardest
// it rises one step every few numbers, then stays. A day's puzzle follows its weekday instead,
// from the catalogue's easiest on Monday to the numbered series' last band on Sunday.
struct MoeilijkheidsBand {
  int Min = 0;
  int Max = 0;
};
MoeilijkheidsBand BandVan(int nummer);

// The profile of puzzle `nummer` on try `ronde` (0 first; a later round only when the earlier
// ones found nothing, which keeps every number playable).
Profiel GemaaktProfiel(int nummer, int ronde);

// The record of puzzle `nummer` (EersteGemaaktePuzzel .. HoogsteGemaaktePuzzel, or a day's).
GeneratorUitkomst GenereerPuzzel(int nummer);
