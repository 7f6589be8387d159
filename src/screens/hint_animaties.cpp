/*
 * Plays the three kinds of hint on the line in STNR. Each passes HintRoutine a reference piece, a
 * wait and a function that acts by step number. Target and handles are copied into that function,
 * so a later change of STNR, FTST or GDST does not reach a hint already running.
 */
#include "screens/hint_draai.h"
#include "screens/spel_opzet.h"

// Each routine changes the line only as its last act, through BeeindigHint: a hint broken off
// earlier leaves line and store as they were.

void SpelOpzet::ZetHintPunt() { KnipperEnZet({HintSoort::Punt, STNR}, StreepVerzameling[STNR][2]); }

void SpelOpzet::ZetHintStreep() { KnipperEnZet({HintSoort::Streep, STNR}, StreepVerzameling[STNR][1]); }

void SpelOpzet::KnipperEnZet(const HintDoel& doel, Handle stuk) {
  StartRoutine(HintRoutine(*this, StreepVerzameling[doel.STNR][0], 0.01, [this, doel, stuk](int stap) {
    scene::SceneGraph& g = platform_.scene;
    if (stap == 0) {
      g.SetMaterial(stuk, GoedGeel);
      ZetKleur = stuk;
    }
    // Steps 0 to 3 take 0.3, 0.2, 0.3 and 0.2 s, one second in all; step 4 carries out the hint.
    if (stap < 4) return Knipper(g, stuk, stap);
    BeeindigHint(doel);
    return scene::Resume::End();
  }));
}

void SpelOpzet::FouteLijnCorrectie() {
  const HintDoel doel{HintSoort::Correctie, STNR, FTST, GDST};
  const int fout = FTST;
  const Handle dun = StreepVerzameling[doel.STNR][0];
  const Handle fouteStuk = StreepVerzameling[doel.STNR][fout];
  const Handle goedeStuk = StreepVerzameling[doel.STNR][GDST];
  StartRoutine(HintRoutine(*this, fouteStuk, 0.05, [=, this](int stap) {
    scene::SceneGraph& g = platform_.scene;
    switch (stap) {
      case 0:
        g.SetMaterial(fouteStuk, FoutRood);
        g.SetMaterial(goedeStuk, GoedGeel);
        ZetKleur = goedeStuk;
        return scene::Resume::After(0.3);
      // Knipper shows on even steps, so this runs off, on, off, on, and the wrong piece is visible
      // when step 5 removes it.
      case 1:
      case 2:
      case 3:
      case 4:
        return Knipper(g, fouteStuk, stap);
      case 5:
        g.SetShown(fouteStuk, false);
        // A thick line hides the thin one, which therefore has to come back when the thick line
        // goes.
        if (fout == LijnStand::Dik) g.SetShown(dun, true);
        g.SetShown(goedeStuk, true);
        return scene::Resume::After(0.3);
      case 6:
        g.SetShown(goedeStuk, false);
        return scene::Resume::After(0.2);
      default:
        BeeindigHint(doel);
        return scene::Resume::End();
    }
  }));
}
