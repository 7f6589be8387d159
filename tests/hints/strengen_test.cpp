#include <gtest/gtest.h>

#include "hints/hint_bord_fixture.h"
#include "hints/strengen.h"

namespace {

constexpr int kSchijf = 100;

void Nummer(HintBord& bord) {
  NummerStrengen(bord.SpeelWaarden, DeTopologie().BuurStreepArray, bord.Werk);
}

HintDoel Sluit(HintBord& bord) {
  Nummer(bord);
  return KleurStrepen2(bord.Stand(), DeTopologie().BuurStreepArray, bord.Werk);
}

int Kleur(const HintBord& bord, int d, int k) { return bord.Werk.StreepKleurArray[HintBord::Lijn(d, k)]; }

TEST(Strengen, LoneThickLinesAndClosedRingsGetNoNumber) {
  HintBord bord;
  bord.Rond(kSchijf, "||||||");
  bord.Zet(1, 1);
  bord.Werk.StreepKleurArray[5] = 9;  // left over from an earlier search
  Nummer(bord);
  EXPECT_EQ(bord.Werk.StreepKleur, 0);
  for (int n = 0; n <= AantalStrepen; ++n) EXPECT_EQ(bord.Werk.StreepKleurArray[n], 0) << n;
}

TEST(Strengen, StrandsAreNumberedByTheirLowerEndLine) {
  // Two strands around one disc: lines 0, 1 and lines 3, 4, 5 apart at line 2 (thin).
  HintBord bord;
  bord.Rond(kSchijf, "||.|||");
  Nummer(bord);
  EXPECT_EQ(bord.Werk.StreepKleur, 1);  // 3, 4, 5 join 0 and 1 through the vertex of 5 and 0
  for (int k : {0, 1, 3, 4, 5}) EXPECT_EQ(Kleur(bord, kSchijf, k), 1) << k;

  HintBord twee;
  twee.Rond(kSchijf, "||.||.");
  Nummer(twee);
  EXPECT_EQ(twee.Werk.StreepKleur, 2);
  const int a = std::min(HintBord::Lijn(kSchijf, 0), HintBord::Lijn(kSchijf, 1));
  const int b = std::min(HintBord::Lijn(kSchijf, 3), HintBord::Lijn(kSchijf, 4));
  const int eerste = a < b ? 0 : 3;
  EXPECT_EQ(Kleur(twee, kSchijf, eerste), 1);
  EXPECT_EQ(Kleur(twee, kSchijf, eerste + 1), 1);
  EXPECT_EQ(Kleur(twee, kSchijf, 3 - eerste), 2);
  EXPECT_EQ(Kleur(twee, kSchijf, 4 - eerste), 2);
}

TEST(Strengen, ALineClosingAStrandOnItselfGetsABullet) {
  // Five lines of the disc drawn: the sixth touches the strand at both of its ends. The
  // outside lines at the strand's vertices touch it at one end only and are passed over.
  HintBord bord;
  bord.Rond(kSchijf, "|||||.");
  bord.FoutTeller = 2;
  const HintDoel doel = Sluit(bord);
  EXPECT_EQ(doel.Soort, HintSoort::Punt);
  EXPECT_EQ(doel.STNR, HintBord::Lijn(kSchijf, 5));
}

TEST(Strengen, ALineBetweenTwoStrandsIsNoClosingLine) {
  HintBord bord;
  bord.Rond(kSchijf, "||.||.");
  bord.FoutTeller = 5;
  EXPECT_FALSE(Gevonden(Sluit(bord)));
}

TEST(Strengen, WithOneAnswerLineMissingThatLineIsDrawnAndNoClosingTestIsMade) {
  HintBord bord;
  bord.Rond(kSchijf, "|||||.");
  for (int k = 0; k < 6; ++k) bord.Antwoord(HintBord::Lijn(kSchijf, k));
  bord.FoutTeller = 1;
  const HintDoel doel = Sluit(bord);
  EXPECT_EQ(doel.Soort, HintSoort::Streep);
  EXPECT_EQ(doel.STNR, HintBord::Lijn(kSchijf, 5));
}

TEST(Strengen, TheWholeSearchReachesTheStrandStageLast) {
  // Bullets where the strand's lines meet, thin outside lines at the gap: no vertex has
  // one thin line left, and no number is on the board.
  HintBord bord;
  bord.Rond(kSchijf, "|||||.", "xxxx..");
  for (int k = 0; k < 5; ++k) bord.Antwoord(HintBord::Lijn(kSchijf, k));
  bord.FoutTeller = 3;
  const HintDoel doel = bord.Zoek();
  EXPECT_EQ(doel.Stap, 18);
  EXPECT_EQ(doel.STNR, HintBord::Lijn(kSchijf, 5));
}

}  // namespace
