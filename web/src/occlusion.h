#pragma once
#include <vector>

#include "batches.h"
#include "scene/scene_graph.h"
#include "view.h"

// The background batch whose one plane fills the whole view and stands in front of every
// other batch, so that nothing else can be seen (while the ball is built or a panel is open);
// -1 when there is none.
int HidingBackground(const scene::SceneGraph& graph, const std::vector<Batch>& batches, const View& view);
