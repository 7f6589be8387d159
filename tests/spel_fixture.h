#pragma once
// A game on the platform layer, driven as a front end drives it: frames, presses, buttons.
#include "board/spel_opzet.h"
#include "puzzles/opslag_spellen.h"
#include "scene/platform.h"
#include "screens/spel_scene.h"

struct SpelOpBal {
  static constexpr double kFrame = 1.0 / 60.0;

  scene::MemoryStore store;
  scene::FixedDevice device{"en"};
  scene::Platform platform{store, device};

  // Scene start only: the board is at frame 0.
  void Start() { platform.Start(MaakSpelScene); }
  // Scene start and the whole build (frames 1..7).
  void StartEnBouw() {
    Start();
    Frames(7);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) platform.Frame(kFrame);
  }
  // Game time passes frame by frame until `seconds` have gone by.
  void Wacht(double seconds) {
    const double einde = platform.clock.Now() + seconds - 1e-9;
    while (platform.clock.Now() < einde) platform.Frame(kFrame);
  }
  // The reload that next, previous and restart ask for, and the new build.
  void HerlaadEnBouw() { Frames(8); }

  SpelOpzet& Opzet() { return *HuidigeSpelOpzet(platform); }
  scene::Handle Stuk(int lijn, int slot) const { return SpelOpzet::StreepVerzameling[lijn][slot]; }
  bool Zichtbaar(scene::Handle h) const { return platform.scene.Visible(h); }

  // A quick press that does not move: a tap, delivered to the line's press target.
  void Tik(int lijn, scene::Vec2 waar = {100, 200}) {
    platform.PressBegin(0, Stuk(lijn, 3), waar);
    platform.PressEnd(0, waar);
  }
  bool Druk(scene::Handle knop) { return platform.widgets.Press(knop); }
};
