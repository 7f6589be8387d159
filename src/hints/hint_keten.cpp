#include "hints/hint_keten.h"

#include "board/topologie.h"
#include "hints/hint_zoeker.h"

HintKetenUitkomst VolgHintKeten(const AntwoordRij& antwoord, const SchijfRij& schijven) {
  BordStand bord;
  bord.AntwoordWaarden = antwoord;
  bord.SchijfWaarden = schijven;
  TelFouten(bord);
  const StandRij& speel = bord.SpeelWaarden;

  HintKetenUitkomst uit;
  StrengWerk werk;
  // Each line can be hinted at most twice (once wrongly by a deduction, once corrected), so the
  // chain ends; nothing caps it further.
  for (;;) {
    const HintDoel doel = ZoekHint(bord, DeTopologie(), werk);
    if (!Gevonden(doel)) break;
    PasHintToe(doel, bord);
    ++uit.Hints;
    ++uit.PerStap[static_cast<std::size_t>(doel.Stap)];
  }
  // Solved means the thick lines are exactly the answer, which the counter at 0 says as well.
  uit.Opgelost = true;
  for (int n = 1; n <= AantalStrepen; ++n) {
    uit.Beslist += speel[n] != 0 ? 1 : 0;
    uit.Dik += speel[n] == 1 ? 1 : 0;
    uit.Opgelost = uit.Opgelost && (speel[n] == 1) == (antwoord[n] == 1);
  }
  uit.FoutTeller = bord.FoutTeller;
  return uit;
}
