#pragma once
#include <memory>

#include "puzzles/opslag_spellen.h"
#include "scene/platform.h"
#include "screens/bord_beeld.h"
#include "screens/hint_speler.h"
#include "screens/panelen.h"

// The game scene's description: templates, materials, objects, panels, buttons and their
// bindings; then the progress load and the controller's scene start.
std::unique_ptr<scene::SceneContent> MaakSpelScene(scene::Platform& platform, OpslagSpellen& voortgang);

// One game: the platform it runs on and the progress that outlives every scene reload. The
// front end (the page, a test, a tool) owns it, feeds the platform frames and presses, and
// starts the scene once; nothing of a game lives anywhere else, so games never share state.
// Front ends see the game only through it: the scene's parts as const views, never its
// controller.
class Spel {
 public:
  // The front end's services: the store, the device, and the making of generated puzzles
  // (none: every generated puzzle fails).
  Spel(scene::Store& store, scene::Device& device, Generatie* generatie = nullptr);
  Spel(const Spel&) = delete;
  Spel& operator=(const Spel&) = delete;

  // The first scene start; reloads run the same scene start again.
  void Start();
  // The current scene's ball and how the board shows on it, its widgets, and the hint it
  // plays; none while no scene plays (no hint before the controller's scene start).
  const BordBeeld* Beeld() const;
  const ::Panelen* Panelen() const;
  const ::HintSpeler* HintSpeler() const;
  // Whether the current scene's board takes taps: its build has ended.
  bool BordNeemtTikken() const;
  // Whether the current scene plays a hint.
  bool HintLoopt() const;
  // The button Escape presses: the way back of the question an address asks, which stands
  // over every other panel, else the open panel's; none when nothing is open.
  scene::WidgetHandle WegTerug() const;

  scene::Platform platform;
  OpslagSpellen voortgang;
};
