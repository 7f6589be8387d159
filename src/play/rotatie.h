#pragma once
#include "scene/platform.h"

// Turns the ball with every touch's movement and zooms on a two-finger pinch, once per frame.
class Rotatie {
 public:
  Rotatie(scene::Platform& platform, scene::Handle bal);

  void Update();

  // The camera's placement, taken when the handler starts; its axes are read every frame.
  const scene::Camera* ReferentieCamera;

 private:
  scene::Platform& platform_;
  scene::Handle bal_;
};
