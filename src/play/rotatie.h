#pragma once
#include "scene/platform.h"

// The field of view after fingers closed by `kleiner` pixels (spread: negative): one degree per
// 10 pixels, kept within 24..74.
float GeknepenOpening(float opening, float kleiner);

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
