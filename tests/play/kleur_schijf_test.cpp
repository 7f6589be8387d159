/*
 * Checks number colours first as a plain function of number, thick lines and bullets, then on a
 * built ball. There two games get the same line states, one by taps after the build, one directly
 * before it, and their label colours must match.
 */
#include "play/kleur_schijf.h"

#include <gtest/gtest.h>

#include <vector>

#include "play/klein_bord.h"
#include "lib/spel_op_bal.h"

namespace {

TEST(CijferKleur, GreyWhenSatisfiedRedWhenBrokenWhiteOtherwise) {
  struct Geval {
    int getal, dik, punten;
    scene::Rgba kleur;
  };
  // Red also means out of reach: 3 with 2 thick and 4 bullets has 6 - 2 - 4 = 0 thin lines left,
  // while 3 bullets leave one and keep it white.
  const Geval gevallen[] = {
      {0, 0, 0, CijferGrijs}, {0, 1, 0, CijferRood},  {0, 0, 6, CijferGrijs}, {3, 2, 4, CijferRood},
      {3, 2, 3, CijferWit},   {3, 3, 3, CijferGrijs}, {5, 0, 2, CijferRood},  {5, 0, 1, CijferWit},
      {4, 5, 0, CijferRood},  {1, 0, 5, CijferWit},   {2, 1, 0, CijferWit},   {2, 2, 4, CijferGrijs},
  };
  for (const Geval& g : gevallen) {
    EXPECT_EQ(CijferKleur(g.getal, g.dik, g.punten), g.kleur) << g.getal << " with " << g.dik << " thick, " << g.punten
                                                               << " bullets";
  }
}

// Discs 1 and 2 share line 1; disc 1's lines are 1, 4, 3, 5, 2, 6 and disc 2's 1, 10, 8, 9, 7, 11.
constexpr std::pair<int, int> kStanden[] = {{1, 1}, {4, 2}, {3, 2}, {10, 1}, {8, 1}, {9, 2}, {30, 1}, {600, 2}};

std::vector<scene::Rgba> Kleuren(SpelOpBal& spel) {
  std::vector<scene::Rgba> kleuren;
  const scene::SceneGraph& g = spel.platform.scene;
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    const scene::Handle stip = spel.Beeld().CijferSchijf()[d];
    // Index 0 is disc 1. A disc without a label gives transparent black, so a label present in
    // only one game differs too.
    kleuren.push_back(stip == scene::kNone ? scene::Rgba{0, 0, 0, 0} : g.LabelColour(g.FindLabel(stip)));
  }
  return kleuren;
}

// One answer line far away keeps the board unsolved, so that the taps reach the lines.
void LegNummers(SpelOpBal& spel) { LegKleinBord(spel.Bord(), {{1, 3}, {2, 2}, {3, 0}, {241, 1}, {100, 5}, {101, 0}}, {500}); }

TEST(KleurSchijven, TheDressingColoursAsTheTapsWouldHave) {
  std::vector<scene::Rgba> getikt;
  {
    SpelOpBal spel;
    spel.Start();
    LegNummers(spel);
    spel.Frames(7);
    for (const auto& [lijn, stand] : kStanden) {
      // From thin, one tap gives thick (1) and two give a bullet (2).
      for (int i = 0; i < stand; ++i) spel.Tik(lijn);
    }
    getikt = Kleuren(spel);
  }
  SpelOpBal spel;
  spel.Start();
  LegNummers(spel);
  // Must follow LegNummers, which clears all line states, and precede the build frames.
  for (const auto& [lijn, stand] : kStanden) spel.Bord().SpeelWaarden[lijn] = stand;
  spel.Frames(7);
  EXPECT_EQ(Kleuren(spel), getikt);
  EXPECT_EQ(getikt[0], CijferWit);   // 3 with 1 thick, 2 bullets
  EXPECT_EQ(getikt[1], CijferRood);  // 2 with 3 thick
  EXPECT_EQ(getikt[2], CijferGrijs);
  EXPECT_EQ(getikt[240], CijferGrijs);  // 1 with line 30 thick
}

}  // namespace
