#include "hints/hint_keten.h"

#include "board/topologie.h"
#include "hints/bijgehouden_afleidingen.h"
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
  const Topologie& tabellen = DeTopologie();
  // The generator runs thousands of chains, so each hint looks again only where the last one
  // changed a line, and the wrong lines are counted as they come and go, so that the error
  // scans run only while there are some. Each line can be hinted at most twice (once wrongly
  // by a deduction, once corrected), so the chain ends; nothing caps it further.
  BijgehoudenAfleidingen afleidingen({speel, bord.SchijfWaarden, tabellen});
  int fouten = 0;
  for (;;) {
    HintDoel doel = fouten > 0 ? ZoekFout(bord) : HintDoel{};
    if (!Gevonden(doel)) doel = afleidingen.Eerste();
    if (!Gevonden(doel)) doel = ZoekStrengen(bord, tabellen, werk);
    if (!Gevonden(doel)) break;
    const LijnWijziging w = PasHintToe(doel, bord);
    if (w.Oud != w.Nieuw) afleidingen.LijnGewijzigd(w.Lijn);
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
