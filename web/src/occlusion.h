#pragma once
#include <optional>
#include <vector>

#include "batches.h"
#include "scene/scene_graph.h"
#include "view.h"

// The background batch whose one plane fills the whole view and stands in front of every
// other batch, so that nothing else can be seen (while the ball is built or a panel is open);
// -1 when there is none.
int HidingBackground(const scene::SceneGraph& graph, const std::vector<Batch>& batches, const View& view);

// A rectangle of the drawing buffer, in its pixels from the lower left corner.
struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
};

// Where a background batch that fills the view must really be drawn: within the screen box
// of everything else. Elsewhere its flat colour is the same as clearing to that colour.
// Nothing when the batch is not such a background.
std::optional<PixelBox> BackgroundBox(const scene::SceneGraph& graph, const std::vector<Batch>& batches,
                                      std::size_t background, const View& view, int pixel_width, int pixel_height);
