#include "hints/hint_keten.h"

#include "board/topologie.h"
#include "hints/hint_zoeker.h"

namespace {

// What stages 1 and 2 look for: a thick line off the answer, or a bullet on it.
int Fout(int stand, int antwoord) {
  return (stand == LijnStand::Dik && antwoord == 0) || (stand == LijnStand::Punt && antwoord == 1) ? 1 : 0;
}

}  // namespace

HintKetenUitkomst VolgHintKeten(const AntwoordRij& antwoord, const SchijfRij& schijven) {
  BordStand bord;
  bord.AntwoordWaarden = antwoord;
  bord.SchijfWaarden = schijven;
  TelFouten(bord);
  const StandRij& speel = bord.SpeelWaarden;

  HintKetenUitkomst uit;
  StrengWerk werk;
  // Each line can be hinted at most twice (once wrongly by a deduction, once corrected), so the
  // chain ends; nothing caps it further. The generator runs thousands of chains, so the wrong
  // lines are counted as they come and go, and the error scans run only while there are some.
  int fouten = 0;
  for (;;) {
    const HintDoel doel = fouten > 0 ? ZoekHint(bord, DeTopologie(), werk)
                                     : ZoekHintZonderFouten(bord, DeTopologie(), werk);
    if (!Gevonden(doel)) break;
    const LijnWijziging w = PasHintToe(doel, bord);
    fouten += Fout(w.Nieuw, antwoord[w.Lijn]) - Fout(w.Oud, antwoord[w.Lijn]);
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
