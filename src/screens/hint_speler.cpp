/*
 * Looks for a hint on a board and plays it as a routine: the ball turns the line towards the top,
 * the pieces blink, and the last step hands the target to einde_.VoerHintUit. StartHint puts the
 * target in waarden_, and the routines copy what they need from it before they start. A true
 * result from ZoekEnSpeel means that a hint has begun, not that the line has changed.
 */
#include "screens/hint_speler.h"

#include "board/topologie.h"
#include "screens/hint_draai.h"

namespace {

// A hint routine: the turning phase, then `knipper(0)`, `knipper(1)`, ... one per step until
// it ends the routine.
template <class Knipperen>
scene::Step HintRoutine(scene::Platform& platform, scene::Handle Centrum, scene::Handle referentie, double wacht,
                        Knipperen knipper) {
  return [draai = HintDraai(platform, Centrum, referentie, wacht), knipper, knip = 0, draaiend = true]() mutable {
    scene::Resume verder;
    if (draaiend && draai.Stap(verder)) return verder;
    // Once the turning is over it is not asked again. The call that finds this out did no turning,
    // so it goes straight on to knipper(0) without losing a step.
    draaiend = false;
    return knipper(knip++);
  };
}

}  // namespace

bool HintSpeler::ZoekEnSpeel(const BordStand& bord) {
  const HintDoel doel = ZoekHint(bord, DeTopologie(), streng_);
  if (!Gevonden(doel)) return false;
  StartHint(doel);
  return true;
}

void HintSpeler::StartHint(const HintDoel& doel) {
  waarden_.STNR = doel.STNR;
  switch (doel.Soort) {
    case HintSoort::Geen:
      return;
    case HintSoort::Punt:
      ZetHintPunt();
      return;
    case HintSoort::Streep:
      ZetHintStreep();
      return;
    case HintSoort::Correctie:
      // Only a correction fills these two; after another kind of hint they still hold the values
      // of the last correction.
      waarden_.FTST = doel.FTST;
      waarden_.GDST = doel.GDST;
      FouteLijnCorrectie();
      return;
  }
}

// Each routine changes the line only as its last act, through the controller: a hint broken
// off earlier leaves line and store as they were.

void HintSpeler::ZetHintPunt() { KnipperEnZet({HintSoort::Punt, waarden_.STNR}, Stuk(waarden_.STNR, 2)); }

void HintSpeler::ZetHintStreep() { KnipperEnZet({HintSoort::Streep, waarden_.STNR}, Stuk(waarden_.STNR, 1)); }

void HintSpeler::KnipperEnZet(const HintDoel& doel, Handle stuk) {
  // The 0.01 s is the wait between turning steps: the limit of 80 steps asks for 0.8 s of waiting,
  // against 4 s with the 0.05 s of a correction.
  platform_.routines.Start(
      HintRoutine(platform_, beeld_.Centrum(), Stuk(doel.STNR, 0), 0.01, [this, doel, stuk](int stap) {
        scene::SceneGraph& g = platform_.scene;
        if (stap == 0) {
          g.SetMaterial(stuk, beeld_.GoedGeel());
          waarden_.ZetKleur = stuk;
        }
        // Step 3 leaves the piece hidden, so how it looks after the blink is up to what
        // VoerHintUit does.
        if (stap < 4) return Knipper(g, stuk, stap);
        einde_.VoerHintUit(doel);
        return scene::Resume::End();
      }));
}

void HintSpeler::FouteLijnCorrectie() {
  const HintDoel doel{HintSoort::Correctie, waarden_.STNR, waarden_.FTST, waarden_.GDST};
  // Serves both as the index of the wrong piece and as the state compared with LijnStand::Dik
  // below.
  const int fout = waarden_.FTST;
  const Handle dun = Stuk(doel.STNR, 0);
  const Handle fouteStuk = Stuk(doel.STNR, fout);
  const Handle goedeStuk = Stuk(doel.STNR, waarden_.GDST);
  platform_.routines.Start(HintRoutine(platform_, beeld_.Centrum(), fouteStuk, 0.05, [=, this](int stap) {
    scene::SceneGraph& g = platform_.scene;
    // The steps wait 0.3 s with the colours set, 1 s for the blink, 0.3 s with the right piece
    // shown and 0.2 s with it hidden: 1.8 s before the line changes.
    switch (stap) {
      case 0:
        g.SetMaterial(fouteStuk, beeld_.FoutRood());
        g.SetMaterial(goedeStuk, beeld_.GoedGeel());
        waarden_.ZetKleur = goedeStuk;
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
        einde_.VoerHintUit(doel);
        return scene::Resume::End();
    }
  }));
}
