#pragma once
#include <vector>

#include "scene/math.h"

namespace scene {

// An active touch: where it is and how far it moved since the previous frame, in screen
// pixels with y growing upwards.
struct Touch {
  int id = 0;
  Vec2 position;
  Vec2 movement;
};

// The front end fills this before each frame.
struct Input {
  std::vector<Touch> touches;
};

}  // namespace scene
