// Runs the game scene without a screen through its build and prints what stands on the board.
#include <cstdio>

#include "board/spel_opzet.h"
#include "puzzles/opslag_spellen.h"
#include "screens/spel_scene.h"

int main() {
  scene::MemoryStore store;
  scene::FixedDevice device;
  scene::Platform platform(store, device);
  platform.Start(MaakSpelScene);
  // The build runs over frames 1 to 7 after Start; with fewer, the counts below would describe an
  // unfinished board.
  for (int frame = 1; frame <= 7; ++frame) platform.Frame(1.0 / 60.0);

  int dik = 0;
  int punt = 0;
  for (int n = 1; n <= AantalStrepen; ++n) {
    // A line at 1 is thick and at 2 has a bullet; other values enter neither count.
    dik += OpslagSpellen::SpeelWaarden[n] == 1 ? 1 : 0;
    punt += OpslagSpellen::SpeelWaarden[n] == 2 ? 1 : 0;
  }
  std::printf("puzzle %d built in %llu frames: %zu scene objects, %d lines (%d thick, %d bullets)\n",
              OpslagSpellen::SpelNummer, static_cast<unsigned long long>(platform.SceneFrame()),
              platform.scene.LiveCount(), SpelOpzet::StreepNr, dik, punt);
  std::printf("answer lines %d, errors %d, field of view %.0f, build %s\n", OpslagSpellen::BasisFoutTeller,
              OpslagSpellen::FoutTeller, static_cast<double>(platform.camera.field_of_view),
              SpelOpzet::BouwKlaar ? "ended" : "not ended");
  // The exit code follows the build alone, whatever the counts and errors printed above.
  return SpelOpzet::BouwKlaar ? 0 : 1;
}
