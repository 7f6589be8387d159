/*
 * Carries out a press of the hint button: it locks the board and buttons, searches, and starts the
 * animation for the first finding. The strand stage runs separately on the object's own fields
 * once the earlier stages have found nothing.
 */
#include "board/spel_opzet.h"
#include "hints/hint_zoeker.h"
#include "hints/strengen.h"
#include "puzzles/opslag_spellen.h"

namespace {

BordStand HuidigeStand() {
  return {OpslagSpellen::SpeelWaarden, OpslagSpellen::AntwoordWaarden, OpslagSpellen::SchijfWaarden,
          OpslagSpellen::FoutTeller};
}

StrengVelden Velden(SpelOpzet& o) { return {o.OS, o.StreepKleur, o.StrengEinde, o.StreepKleurArray}; }

void StartHint(SpelOpzet& o, const HintDoel& doel) {
  // The animation methods take their line from this field, so it is set before they start.
  o.STNR = doel.STNR;
  switch (doel.Soort) {
    case HintSoort::Geen:
      return;
    case HintSoort::Punt:
      o.ZetHintPunt();
      return;
    case HintSoort::Streep:
      o.ZetHintStreep();
      return;
    case HintSoort::Correctie:
      o.FTST = doel.FTST;
      o.GDST = doel.GDST;
      o.FouteLijnCorrectie();
      return;
  }
}

}  // namespace

void SpelOpzet::ToonHint() {
  // Input stays locked for the whole animation, and its last step releases it through
  // EindeHintProcedure.
  platform_.scene.SetShown(BlokkadeVoorgrond, true);
  platform_.widgets.SetUsable(HintKnop, false);
  platform_.widgets.SetUsable(MenuKnop, false);

  if (const HintDoel doel = ZoekHintVoorStrengen(HuidigeStand(), DeTopologie()); Gevonden(doel)) {
    StartHint(*this, doel);
    return;
  }
  // KleurStrepen2 reads the numbers this leaves behind, so the two calls cannot be swapped.
  NummerStrengen(OpslagSpellen::SpeelWaarden, BuurStreepArray, Velden(*this), [this] { KleurStreng(); });
  if (KleurStrepen2()) return;

  // No animation was started, so the buttons must be released here.
  platform_.widgets.SetUsable(HintKnop, true);
  platform_.widgets.SetUsable(MenuKnop, true);
  // A solved board keeps its lines locked, as the end of a hint leaves it.
  platform_.scene.SetShown(BlokkadeVoorgrond, OpslagSpellen::FoutTeller == 0);
}

void SpelOpzet::KleurStreng() { ::KleurStreng(OpslagSpellen::SpeelWaarden, BuurStreepArray, Velden(*this)); }

bool SpelOpzet::KleurStrepen2() {
  const HintDoel doel = ::KleurStrepen2(HuidigeStand(), BuurStreepArray, Velden(*this));
  // With nothing found this starts no animation and only sets STNR from the empty result.
  StartHint(*this, doel);
  return Gevonden(doel);
}
