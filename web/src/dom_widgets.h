#pragma once
#include <cstdint>
#include <vector>

#include "scene/widgets.h"

// Mirrors the widget model as DOM elements inside "#ui": panels as divs, buttons as buttons
// that press through the model, labels, a progress bar for the slider, images as markers.
// Only widgets whose revision moved are written again.
class DomWidgets {
 public:
  // After a scene reload the widgets are new: everything is made again.
  void Sync(const scene::Widgets& widgets, bool new_scene);

 private:
  std::vector<std::uint64_t> written_;
  std::uint64_t seen_changes_ = 0;
};
