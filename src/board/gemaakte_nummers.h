#pragma once
#include "board/dag_nummers.h"

// The numbers of the puzzles after the catalogue's, generated on the device from their number
// alone, so that every device and build of a release plays the same puzzle under the same
// number. Here, below both the generator and the progress that plays them.
inline constexpr int EersteGemaaktePuzzel = 53;
// The numbered series ends here; a stored number above it that is no day's is taken as damage.
inline constexpr int HoogsteGemaaktePuzzel = 1000000;

// Whether puzzle `nummer` is one made on the device: of the numbered series after the
// catalogue's, or a day's (dag_nummers.h).
bool IsGemaakt(int nummer);
