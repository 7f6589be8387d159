#include "screens/hint_draai.h"
#include "screens/spel_opzet.h"

// Each routine changes the line only as its last act, through BeeindigHint: a hint broken off
// earlier leaves line and store as they were.

void SpelOpzet::ZetHintPunt() {
  const HintDoel doel{HintSoort::Punt, STNR};
  const Handle punt = StreepVerzameling[doel.STNR][2];
  StartRoutine(HintRoutine(*this, StreepVerzameling[doel.STNR][0], 0.01, [this, doel, punt](int stap) {
    scene::SceneGraph& g = platform_.scene;
    if (stap == 0) {
      g.SetMaterial(punt, GoedGeel);
      ZetKleur = punt;
    }
    if (stap < 4) return Knipper(g, punt, stap);
    BeeindigHint(doel);
    return scene::Resume::End();
  }));
}

void SpelOpzet::ZetHintStreep() {
  const HintDoel doel{HintSoort::Streep, STNR};
  const Handle dun = StreepVerzameling[doel.STNR][0];
  const Handle dik = StreepVerzameling[doel.STNR][1];
  StartRoutine(HintRoutine(*this, dun, 0.01, [this, doel, dik](int stap) {
    scene::SceneGraph& g = platform_.scene;
    if (stap == 0) {
      g.SetMaterial(dik, GoedGeel);
      ZetKleur = dik;
    }
    if (stap < 4) return Knipper(g, dik, stap);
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
      case 1:
      case 2:
      case 3:
      case 4:
        return Knipper(g, fouteStuk, stap);
      case 5:
        g.SetShown(fouteStuk, false);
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
