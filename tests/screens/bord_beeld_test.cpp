#include "screens/bord_beeld.h"

#include <gtest/gtest.h>

#include "play/kleur_schijf.h"
#include "play/klein_bord.h"

namespace {

// The board view alone, on a scene of its own: a ball root, and the two templates the discs
// and their number markers are copied from.
struct LosBeeld {
  scene::SceneGraph g;
  BordStand bord;
  BordBeeld beeld{g, bord};

  explicit LosBeeld(std::initializer_list<std::pair<int, int>> nummers) {
    LegKleinBord(bord, nummers, {500});
    BordBeeld::Objecten bal;
    bal.Centrum = g.Create(scene::Shape::Group);
    beeld.GeefObjecten(bal);
    BalBouw::Sjablonen s;
    s.DeSchijf = g.CreateTemplate(scene::Shape::Disc);
    s.StipNummer = g.CreateTemplate(scene::Shape::NumberMarker);
    s.NummerText = g.Create(scene::Shape::Label, s.StipNummer);
    beeld.GeefSjablonen(s);
    beeld.MaakSchijven();
  }
  scene::Rgba Kleur(int d) const { return g.LabelColour(g.FindLabel(beeld.CijferSchijf()[d])); }
};

// Discs 1 and 2 share line 1; disc 1's lines are 1, 4, 3, 5, 2, 6 and disc 2's 1, 10, 8, 9, 7, 11.
TEST(BordBeeld, KleurSchijvenRecoloursEveryNumberFromTheLineStatesAsTheyAreNow) {
  LosBeeld los({{1, 3}, {2, 2}, {3, 0}, {241, 1}, {100, 5}, {101, 0}});
  los.beeld.KleurSchijven();
  ASSERT_EQ(los.Kleur(2), CijferWit);
  for (const auto& [lijn, stand] : {std::pair{1, 1}, {4, 2}, {3, 2}, {10, 1}, {8, 1}, {9, 2}, {30, 1}, {600, 2}}) {
    los.bord.SpeelWaarden[lijn] = stand;
  }
  los.beeld.KleurSchijven();
  EXPECT_EQ(los.Kleur(1), CijferWit);    // 3 with 1 thick, 2 bullets
  EXPECT_EQ(los.Kleur(2), CijferRood);   // 2 with 3 thick
  EXPECT_EQ(los.Kleur(3), CijferGrijs);  // 0 with none
  EXPECT_EQ(los.Kleur(100), CijferWit);
  EXPECT_EQ(los.Kleur(101), CijferGrijs);
  EXPECT_EQ(los.Kleur(241), CijferGrijs);  // 1 with line 30 thick
}

}  // namespace
