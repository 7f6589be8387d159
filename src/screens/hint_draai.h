#pragma once
#include "screens/spel_opzet.h"

// Turns the ball as a hint does: first c degrees about the world z axis, then a degrees about
// the world x axis. A piece at (x, y, z) turned by (-z, x) moves towards world +y.
void DraaiBal(SpelOpzet& o, float a, float c);

// The turning phase of the three hint routines: the same fixed turn every step until the
// reference piece stops rising or is near the top, at least one step and at most 80.
class HintDraai {
 public:
  HintDraai(SpelOpzet& o, scene::Handle referentie, double wacht) : o_(&o), referentie_(referentie), wacht_(wacht) {}
  // One routine step. True while turning, with `verder` saying when to come back; false once
  // the turning is over (nothing was done in this call then). On a device that asks for reduced
  // motion the turning is one step, straight to the top.
  bool Stap(scene::Resume& verder);

 private:
  void Begin();
  float Hoogte() const;

  SpelOpzet* o_;
  scene::Handle referentie_;
  double wacht_;
  int teller_ = 0;  // turning steps made
  bool in_een_keer_ = false;
};

// Steps 0..3 of a blink: shown for 0.3 s, hidden for 0.2 s, twice.
scene::Resume Knipper(scene::SceneGraph& g, scene::Handle stuk, int stap);

// A hint routine: the turning phase, then `knipper(0)`, `knipper(1)`, ... one per step until
// it ends the routine.
template <class Knipperen>
scene::Step HintRoutine(SpelOpzet& o, scene::Handle referentie, double wacht, Knipperen knipper) {
  return [draai = HintDraai(o, referentie, wacht), knipper, knip = 0, draaiend = true]() mutable {
    scene::Resume verder;
    if (draaiend && draai.Stap(verder)) return verder;
    draaiend = false;
    return knipper(knip++);
  };
}
