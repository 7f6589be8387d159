#include "screens/hint_draai.h"

#include <cmath>

namespace {
constexpr int kMeesteStappen = 80;
constexpr float kBijnaOnder = -4.05F;
constexpr float kBijnaBoven = 4.8F;

// The one turn that takes a piece at p straight to the top: about z until it is above the
// centre in the x-y plane, then about x until it is on the y axis.
void DraaiNaarBoven(scene::SceneGraph& g, scene::Handle Centrum, scene::Vec3 p) {
  constexpr float kGraden = 180 / 3.14159265F;
  DraaiBal(g, Centrum, std::atan2(-p.z, std::hypot(p.x, p.y)) * kGraden, std::atan2(p.x, p.y) * kGraden);
}
}  // namespace

void DraaiBal(scene::SceneGraph& g, scene::Handle Centrum, float a, float c) {
  g.RotateWorld(Centrum, {0, 0, 1}, c);
  g.RotateWorld(Centrum, {1, 0, 0}, a);
}

float HintDraai::Hoogte() const { return platform_->scene.WorldPosition(referentie_).y; }

void HintDraai::Begin() {
  const scene::SceneGraph& g = platform_->scene;
  Waarden& w = waarden_;
  scene::Vec3 p = g.WorldPosition(referentie_);
  w.DraaiX = p.x;
  w.DraaiY = p.y;
  w.DraaiZ = -p.z;
  // Near the bottom the fixed turn would barely lift the piece: swing it round first.
  if (w.DraaiY < kBijnaOnder) {
    Draai(30 - w.DraaiZ, 30 - w.DraaiX);
    p = g.WorldPosition(referentie_);
    w.DraaiX = p.x;
    w.DraaiZ = -p.z;
  }
}

bool HintDraai::Stap(scene::Resume& verder) {
  Waarden& w = waarden_;
  if (teller_ == 0) {
    Begin();
    teller_ = 1;
    // A player who asked for little movement sees the ball turn once, straight to the line.
    in_een_keer_ = platform_->device.PrefersReducedMotion();
  } else {
    // The player may have turned the ball meanwhile: only heights are compared.
    if (in_een_keer_ || w.DraaiY < w.HoogteY || w.HoogteY > kBijnaBoven) return false;
    if (++teller_ > kMeesteStappen) return false;
  }
  w.HoogteY = Hoogte();
  if (in_een_keer_) {
    DraaiNaarBoven(platform_->scene, centrum_, platform_->scene.WorldPosition(referentie_));
  } else {
    Draai(w.DraaiZ, w.DraaiX);
  }
  w.DraaiY = Hoogte();
  verder = scene::Resume::After(wacht_);
  return true;
}

scene::Resume Knipper(scene::SceneGraph& g, scene::Handle stuk, int stap) {
  const bool aan = stap % 2 == 0;
  g.SetShown(stuk, aan);
  return scene::Resume::After(aan ? 0.3 : 0.2);
}
