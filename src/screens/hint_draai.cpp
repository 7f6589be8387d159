#include "screens/hint_draai.h"

#include <cmath>

namespace {
constexpr int kMeesteStappen = 80;
constexpr float kBijnaOnder = -4.05F;
constexpr float kBijnaBoven = 4.8F;

// The one turn that takes a piece at p straight to the top: about z until it is above the
// centre in the x-y plane, then about x until it is on the y axis.
void DraaiNaarBoven(SpelOpzet& o, scene::Vec3 p) {
  constexpr float kGraden = 180 / 3.14159265F;
  DraaiBal(o, std::atan2(-p.z, std::hypot(p.x, p.y)) * kGraden, std::atan2(p.x, p.y) * kGraden);
}
}  // namespace

void DraaiBal(SpelOpzet& o, float a, float c) {
  scene::SceneGraph& g = o.Omgeving().scene;
  g.RotateWorld(o.Centrum, {0, 0, 1}, c);
  g.RotateWorld(o.Centrum, {1, 0, 0}, a);
}

float HintDraai::Hoogte() const { return o_->Omgeving().scene.WorldPosition(referentie_).y; }

void HintDraai::Begin() {
  const scene::SceneGraph& g = o_->Omgeving().scene;
  scene::Vec3 p = g.WorldPosition(referentie_);
  o_->DraaiX = p.x;
  o_->DraaiY = p.y;
  o_->DraaiZ = -p.z;
  // Near the bottom the fixed turn would barely lift the piece: swing it round first.
  if (o_->DraaiY < kBijnaOnder) {
    DraaiBal(*o_, 30 - o_->DraaiZ, 30 - o_->DraaiX);
    p = g.WorldPosition(referentie_);
    o_->DraaiX = p.x;
    o_->DraaiZ = -p.z;
  }
}

bool HintDraai::Stap(scene::Resume& verder) {
  if (teller_ == 0) {
    Begin();
    teller_ = 1;
    // A player who asked for little movement sees the ball turn once, straight to the line.
    in_een_keer_ = o_->Omgeving().device.PrefersReducedMotion();
  } else {
    // The player may have turned the ball meanwhile: only heights are compared.
    if (in_een_keer_ || o_->DraaiY < o_->HoogteY || o_->HoogteY > kBijnaBoven) return false;
    if (++teller_ > kMeesteStappen) return false;
  }
  o_->HoogteY = Hoogte();
  if (in_een_keer_) {
    DraaiNaarBoven(*o_, o_->Omgeving().scene.WorldPosition(referentie_));
  } else {
    DraaiBal(*o_, o_->DraaiZ, o_->DraaiX);
  }
  o_->DraaiY = Hoogte();
  verder = scene::Resume::After(wacht_);
  return true;
}

scene::Resume Knipper(scene::SceneGraph& g, scene::Handle stuk, int stap) {
  const bool aan = stap % 2 == 0;
  g.SetShown(stuk, aan);
  return scene::Resume::After(aan ? 0.3 : 0.2);
}
