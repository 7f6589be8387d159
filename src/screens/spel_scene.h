#pragma once
#include <memory>

#include "puzzles/opslag_spellen.h"
#include "scene/platform.h"
#include "screens/bord_beeld.h"
#include "screens/panelen.h"

class SpelOpzet;

// The game scene's description: templates, materials, objects, panels, buttons and their
// bindings; then the progress load and the controller's scene start.
std::unique_ptr<scene::SceneContent> MaakSpelScene(scene::Platform& platform, OpslagSpellen& voortgang);

// The controller of the scene that MaakSpelScene made last (for front ends and tests), on a
// platform that starts no other scene.
SpelOpzet* HuidigeSpelOpzet(const scene::Platform& platform);

// One game: the platform it runs on and the progress that outlives every scene reload. The
// front end (the page, a test, a tool) owns it, feeds the platform frames and presses, and
// starts the scene once; nothing of a game lives anywhere else, so games never share state.
class Spel {
 public:
  // The front end's services: the store, the device, and the making of generated puzzles
  // (none: every generated puzzle fails).
  Spel(scene::Store& store, scene::Device& device, Generatie* generatie = nullptr);
  Spel(const Spel&) = delete;
  Spel& operator=(const Spel&) = delete;

  // The first scene start; reloads run the same scene start again.
  void Start();
  SpelOpzet* Opzet() const { return HuidigeSpelOpzet(platform); }
  // The current scene's ball and how the board shows on it; none while no scene plays.
  const BordBeeld* Beeld() const;
  // The current scene's widgets and the way between its panels; none while no scene plays.
  const ::Panelen* Panelen() const;
  // Whether the current scene's board takes taps: its build has ended.
  bool BordNeemtTikken() const;
  // The button Escape presses: the way back of the question an address asks, which stands
  // over every other panel, else the open panel's; none when nothing is open.
  scene::WidgetHandle WegTerug() const;

  scene::Platform platform;
  OpslagSpellen voortgang;
};
