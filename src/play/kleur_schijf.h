#pragma once
#include "scene/scene_graph.h"

// How a number stands among its six lines: grey when exactly satisfied, red when it can no
// longer be satisfied, white while it is open.
inline constexpr scene::Rgba CijferGrijs{0.5F, 0.5F, 0.5F, 1};
inline constexpr scene::Rgba CijferRood{1, 0, 0, 1};
inline constexpr scene::Rgba CijferWit{1, 1, 1, 1};

// The colour of number `getal` (0..5) with `dik` thick lines and `punten` bullets around it.
scene::Rgba CijferKleur(int getal, int dik, int punten);
