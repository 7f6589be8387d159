// For every puzzle of the catalogue: hint pressed again and again from an untouched board, on
// the game running headless with every animation played to its end on the platform's clock,
// until a press finds nothing. Prints what the chain decided and how many hints each stage
// gave, and whether the game agrees with the pure chain the puzzle generator runs.
#include <cstdio>

#include "hints/hint_keten.h"
#include "hints/hint_zoeker.h"
#include "lib/spel_op_bal.h"
#include "puzzles/opslag_sleutels.h"

namespace {

struct Uitkomst {
  HintKetenUitkomst keten;
  int frames = 0;
};

Uitkomst SpeelOpBal(int puzzel) {
  SpelOpBal spel;
  spel.store.Write(sleutel::NummerSpel, puzzel);
  spel.store.Write(sleutel::SchermKleur, 3);  // not a first start: no explanation over the buttons
  spel.StartEnBouw();
  const BordStand& bord = spel.Bord();
  scene::Widgets& knoppen = spel.platform.widgets;

  Uitkomst uit;
  StrengWerk werk;
  for (;;) {
    // The stage that the press is about to use, asked of the same search before the press.
    const int stap = ZoekHint(bord, DeTopologie(), werk).Stap;
    knoppen.Press(spel.Panelen().HintKnop());
    if (knoppen.Usable(spel.Panelen().HintKnop())) break;  // nothing found: given back at once
    while (!knoppen.Usable(spel.Panelen().HintKnop())) {
      spel.Frames(1);
      ++uit.frames;
    }
    ++uit.keten.Hints;
    ++uit.keten.PerStap[static_cast<std::size_t>(stap)];
  }
  uit.keten.Opgelost = true;
  for (int n = 1; n <= AantalStrepen; ++n) {
    const int stand = bord.SpeelWaarden[n];
    uit.keten.Beslist += stand != 0 ? 1 : 0;
    uit.keten.Dik += stand == 1 ? 1 : 0;
    uit.keten.Opgelost = uit.keten.Opgelost && (stand == 1) == (bord.AntwoordWaarden[n] == 1);
  }
  uit.keten.FoutTeller = bord.FoutTeller;
  return uit;
}

bool Gelijk(const HintKetenUitkomst& a, const HintKetenUitkomst& b) {
  return a.Hints == b.Hints && a.Beslist == b.Beslist && a.Dik == b.Dik && a.FoutTeller == b.FoutTeller &&
         a.Opgelost == b.Opgelost && a.PerStap == b.PerStap;
}

}  // namespace

int main() {
  std::printf("puzzle  decided  thick  errors  solved  hints  game-seconds  same-as-chain  hints per stage 1..18\n");
  int opgelost = 0;
  int verschillen = 0;
  for (int puzzel = 1; puzzel <= AantalPuzzels; ++puzzel) {
    AntwoordRij antwoord{};
    SchijfRij schijven{};
    if (!SelecteerPuzzel(puzzel, antwoord, schijven)) {
      std::printf("%6d  not in the catalogue\n", puzzel);
      continue;
    }
    const Uitkomst bal = SpeelOpBal(puzzel);
    const HintKetenUitkomst keten = VolgHintKeten(antwoord, schijven);
    const bool gelijk = Gelijk(bal.keten, keten);
    opgelost += bal.keten.Opgelost ? 1 : 0;
    verschillen += gelijk ? 0 : 1;
    std::printf("%6d  %7d  %5d  %6d  %6s  %5d  %12.1f  %13s ", puzzel, bal.keten.Beslist, bal.keten.Dik,
                bal.keten.FoutTeller, bal.keten.Opgelost ? "yes" : "no", bal.keten.Hints, bal.frames * SpelOpBal::kFrame,
                gelijk ? "yes" : "NO");
    for (int stap = 1; stap <= 18; ++stap) std::printf(" %d", bal.keten.PerStap[static_cast<std::size_t>(stap)]);
    std::printf("\n");
  }
  std::printf("solved %d of %d; %d differ from the pure chain\n", opgelost, AantalPuzzels, verschillen);
  return verschillen == 0 ? 0 : 1;
}
