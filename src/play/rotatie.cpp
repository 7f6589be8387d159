#include "play/rotatie.h"

#include <algorithm>
#include <cmath>

Rotatie::Rotatie(scene::Platform& platform, scene::Handle bal)
    : ReferentieCamera(&platform.camera), platform_(platform), bal_(bal) {}

namespace {
float Afstand(scene::Vec2 a, scene::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
scene::Vec2 Vorige(const scene::Touch& t) { return {t.position.x - t.movement.x, t.position.y - t.movement.y}; }
}  // namespace

void Rotatie::Update() {
  const auto& touches = platform_.input.touches;
  // Angles turn counter-clockwise here, so these signs carry the ball's camera-facing side
  // along with the finger: right on screen for a finger moving right, up for one moving up.
  for (const scene::Touch& t : touches) {
    // A finger at rest turns nothing, and leaves the page nothing to draw again.
    if (t.movement.x == 0 && t.movement.y == 0) continue;
    platform_.scene.RotateWorld(bal_, ReferentieCamera->Up(), 0.2F * t.movement.x);
    platform_.scene.RotateWorld(bal_, ReferentieCamera->Right(), -0.2F * t.movement.y);
  }
  if (touches.size() != 2) return;
  const float vorige = Afstand(Vorige(touches[0]), Vorige(touches[1]));
  const float nu = Afstand(touches[0].position, touches[1].position);
  // Spreading fingers zoom in.
  float& fov = platform_.camera.field_of_view;
  fov = GeknepenOpening(fov, vorige - nu);
}

float GeknepenOpening(float opening, float kleiner) { return std::clamp(opening + kleiner * 0.1F, 24.0F, 74.0F); }
