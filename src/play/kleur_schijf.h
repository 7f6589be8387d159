#pragma once
#include "scene/scene_graph.h"

// How a number stands among its six lines: grey when exactly satisfied, red when it can no
// longer be satisfied, white while it is open.
inline constexpr scene::Rgba CijferGrijs{0.5F, 0.5F, 0.5F, 1};
inline constexpr scene::Rgba CijferRood{1, 0, 0, 1};
inline constexpr scene::Rgba CijferWit{1, 1, 1, 1};

// The colour of number `getal` (0..5) with `dik` thick lines and `punten` bullets around it.
scene::Rgba CijferKleur(int getal, int dik, int punten);

// Colours the labels of disc d's number marker by the lines around it; d is a hexagonal disc
// whose number is 0..5.
void KleurSchijf(scene::SceneGraph& g, int d);
