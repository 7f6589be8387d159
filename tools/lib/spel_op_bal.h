#pragma once
// The game headless, driven as a front end drives it: frames, presses, buttons. Tests, tools
// and benchmarks all play the game through this one harness.
#include "board/bord.h"
#include "lib/directe_generatie.h"
#include "scene/platform.h"
#include "screens/spel_scene.h"

struct SpelOpBal {
  static constexpr double kFrame = 1.0 / 60.0;

  explicit SpelOpBal(const char* taal = "en") : SpelOpBal(eigen_, taal, nullptr) {}
  // A second tab of the same browser: another game on `ander`'s store.
  explicit SpelOpBal(SpelOpBal& ander) : SpelOpBal(ander.store, "en", nullptr) {}
  // Generated puzzles made by `andere` instead of `generatie`.
  explicit SpelOpBal(Generatie& andere) : SpelOpBal(eigen_, "en", &andere) {}

 private:
  scene::MemoryStore eigen_;
  // `generatie` (made below; only its address is taken here) or the one given.
  Generatie* gebruikt_;
  SpelOpBal(scene::MemoryStore& opslag, const char* taal, Generatie* andere)
      : gebruikt_(andere != nullptr ? andere : &generatie), store(opslag), device(taal) {}

 public:
  scene::MemoryStore& store;
  scene::FixedDevice device;
  DirecteGeneratie generatie;
  Spel spel{store, device, gebruikt_};
  scene::Platform& platform = spel.platform;

  // Scene start only: the board is at frame 0.
  void Start() { spel.Start(); }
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
  // The page rests for `seconds`: no frame, only the front end's clock goes on.
  void Rust(double seconds) { platform.PassTime(0, seconds); }
  // The reload that next, previous and restart ask for, and the new build.
  void HerlaadEnBouw() { Frames(8); }

  // The current scene's parts, as Spel shows them to every front end.
  const BordBeeld& Beeld() const { return *spel.Beeld(); }
  const ::Panelen& Panelen() const { return *spel.Panelen(); }
  const ::HintSpeler& HintSpeler() const { return *spel.HintSpeler(); }
  OpslagSpellen& Voortgang() { return spel.voortgang; }
  BordStand& Bord() { return spel.voortgang.Bord; }
  const BordStand& Bord() const { return spel.voortgang.Bord; }
  scene::Handle Stuk(int lijn, int slot) const { return Beeld().StreepVerzameling()[lijn][slot]; }
  bool Zichtbaar(scene::Handle h) const { return platform.scene.Visible(h); }

  // A quick press that does not move: a tap, delivered to the line's press target.
  void Tik(int lijn, scene::Vec2 waar = {100, 200}) {
    platform.PressBegin(0, Stuk(lijn, 3), waar);
    platform.PressEnd(0, waar);
  }
  bool Druk(scene::WidgetHandle knop) { return platform.widgets.Press(knop); }
};
