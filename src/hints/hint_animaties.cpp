#include "board/spel_opzet.h"
#include "hints/hint_draai.h"
#include "puzzles/opslag_spellen.h"

namespace {

// The hint's new line state, written only as its routine's last act: a hint broken off
// earlier leaves line and store as they were.
void ZetStand(int lijn, int stand) {
  OpslagSpellen::SpeelWaarden[lijn] = stand;
  OpslagSpellen::Omgeving->store.Write(OpslagSpellen::StandSleutel(lijn), stand);
}

}  // namespace

void SpelOpzet::ZetHintPunt() {
  const int n = STNR;
  const Handle punt = StreepVerzameling[n][2];
  // The line number and handle are copied, since the later steps run after this method has
  // returned.
  StartRoutine(HintRoutine(*this, StreepVerzameling[n][0], 0.01, [this, n, punt](int stap) {
    scene::SceneGraph& g = platform_.scene;
    if (stap == 0) {
      g.SetMaterial(punt, GoedGeel);
      ZetKleur = punt;
    }
    // Step 0 falls through to here as well, so steps 0 to 3 blink and step 4 settles the line.
    if (stap < 4) return Knipper(g, punt, stap);
    g.SetShown(punt, true);
    ZetStand(n, 2);
    EindeHintProcedure();
    return scene::Resume::End();
  }));
}

void SpelOpzet::ZetHintStreep() {
  const int n = STNR;
  const Handle dun = StreepVerzameling[n][0];
  const Handle dik = StreepVerzameling[n][1];
  StartRoutine(HintRoutine(*this, dun, 0.01, [this, n, dun, dik](int stap) {
    scene::SceneGraph& g = platform_.scene;
    if (stap == 0) {
      g.SetMaterial(dik, GoedGeel);
      ZetKleur = dik;
    }
    if (stap < 4) return Knipper(g, dik, stap);
    g.SetShown(dik, true);
    // A thick line takes the thin one's place, whereas a bullet leaves it showing.
    g.SetShown(dun, false);
    ZetStand(n, 1);
    // The counter must drop before the closing call, which reads it to see whether the board is
    // solved. A bullet on a thin line leaves the counter alone.
    --OpslagSpellen::FoutTeller;
    EindeHintProcedure();
    return scene::Resume::End();
  }));
}

void SpelOpzet::FouteLijnCorrectie() {
  const int n = STNR;
  const int fout = FTST;
  const int goed = GDST;
  const Handle dun = StreepVerzameling[n][0];
  // A line's pieces are indexed by its state, 0 thin, 1 thick and 2 bullet, so the wrong and right
  // states pick their own pieces.
  const Handle fouteStuk = StreepVerzameling[n][fout];
  const Handle goedeStuk = StreepVerzameling[n][goed];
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
        // The thin line was hidden under the thick one and has to return beneath the coming
        // bullet.
        if (fout == 1) g.SetShown(dun, true);
        g.SetShown(goedeStuk, true);
        return scene::Resume::After(0.3);
      // The right piece flashes once, shown for 0.3 and hidden for 0.2, before it stays.
      case 6:
        g.SetShown(goedeStuk, false);
        return scene::Resume::After(0.2);
      default:
        // A bullet shows over its thin line; a thick line replaces it.
        if (fout == 2) g.SetShown(dun, false);
        g.SetShown(goedeStuk, true);
        ZetStand(n, goed);
        // Either correction removes one error, as a false thick line goes or a missing answer line
        // comes.
        --OpslagSpellen::FoutTeller;
        EindeHintProcedure();
        return scene::Resume::End();
    }
  }));
}
