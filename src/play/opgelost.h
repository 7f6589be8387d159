#pragma once
#include "scene/scene_graph.h"

// The solved look: every thin line and every bullet hidden, so only the thick lines stay
// visible, and every number marker of the hexagonal discs hidden. Shared by the tap that
// makes the last correction, the end of a hint and the dressing of a solved board.
void ToonOpgelost(scene::SceneGraph& g);
