#include "hints/hint_keten.h"

#include "board/topologie.h"
#include "hints/hint_zoeker.h"

HintKetenUitkomst VolgHintKeten(const AntwoordRij& antwoord, const SchijfRij& schijven) {
  std::array<int, 811> speel{};
  int fouten = 0;
  for (int n = 1; n <= AantalStrepen; ++n) fouten += antwoord[n] == 1 ? 1 : 0;

  HintKetenUitkomst uit;
  StrengWerk werk;
  // Each line can be hinted at most twice (once wrongly by a deduction, once corrected), so the
  // chain ends; nothing caps it further.
  for (;;) {
    const HintDoel doel = ZoekHint({speel, antwoord, schijven, fouten}, DeTopologie(), werk);
    if (!Gevonden(doel)) break;
    PasHintToe(doel, speel, fouten);
    ++uit.Hints;
    ++uit.PerStap[static_cast<std::size_t>(doel.Stap)];
  }
  // Solved means the thick lines are exactly the answer; the counter is kept as the game keeps
  // it, and the two agree unless a deduction drew a line off the answer.
  uit.Opgelost = true;
  for (int n = 1; n <= AantalStrepen; ++n) {
    uit.Beslist += speel[n] != 0 ? 1 : 0;
    uit.Dik += speel[n] == 1 ? 1 : 0;
    uit.Opgelost = uit.Opgelost && (speel[n] == 1) == (antwoord[n] == 1);
  }
  uit.FoutTeller = fouten;
  return uit;
}
