#pragma once
#include "scene/platform.h"

// Turns the ball as a hint does: first c degrees about the world z axis, then a degrees about
// the world x axis. A piece at (x, y, z) turned by (-z, x) moves towards world +y.
void DraaiBal(scene::SceneGraph& g, scene::Handle Centrum, float a, float c);

// The turning phase of the three hint routines: the same fixed turn every step until the
// reference piece stops rising or is near the top, at least one step and at most 80.
class HintDraai {
 public:
  // The turn's working values: where the reference piece stood (its depth negated) after the
  // last step, and its height before that step.
  struct Waarden {
    float DraaiX = 0, DraaiY = 0, DraaiZ = 0, HoogteY = 0;
  };

  HintDraai(scene::Platform& platform, scene::Handle Centrum, scene::Handle referentie, double wacht)
      : platform_(&platform), centrum_(Centrum), referentie_(referentie), wacht_(wacht) {}
  // One routine step. True while turning, with `verder` saying when to come back; false once
  // the turning is over (nothing was done in this call then). On a device that asks for reduced
  // motion the turning is one step, straight to the top.
  bool Stap(scene::Resume& verder);
  const Waarden& Stand() const { return waarden_; }

 private:
  void Begin();
  float Hoogte() const;
  void Draai(float a, float c) { DraaiBal(platform_->scene, centrum_, a, c); }

  scene::Platform* platform_;
  scene::Handle centrum_;
  scene::Handle referentie_;
  double wacht_;
  Waarden waarden_;
  int teller_ = 0;  // turning steps made
  bool in_een_keer_ = false;
};

// Steps 0..3 of a blink: shown for 0.3 s, hidden for 0.2 s, twice.
scene::Resume Knipper(scene::SceneGraph& g, scene::Handle stuk, int stap);
