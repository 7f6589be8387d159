#include "screens/toetsen.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/topologie.h"
#include "schermen_fixture.h"
#include "screens/uitspraken.h"

namespace {

using Toets = ToetsBediening::Toets;

struct Toetsen : ::testing::Test {
  void SetUp() override {
    spel.BouwLatereStart();
    Kijk();
  }
  void Kijk() { toetsen.Kijk(scenes); }
  bool Druk(Toets t) {
    const bool genomen = toetsen.Druk(t);
    Kijk();
    return genomen;
  }
  // Arrow keys to `lijn`, each followed by the frames of its turn.
  int NaarLijn(int lijn) {
    const auto weg = toetsen.WegNaar(lijn);
    for (const Toets t : weg) {
      Druk(t);
      spel.Wacht(0.25);
      Kijk();
    }
    return static_cast<int>(weg.size());
  }
  SchermenOpBal spel;
  ToetsBediening toetsen{spel.spel};
  int scenes = 1;
};

TEST_F(Toetsen, TheCursorShowsOnlyWithFocus) {
  EXPECT_FALSE(toetsen.CursorGetoond());
  toetsen.Focus(true);
  EXPECT_TRUE(toetsen.CursorGetoond());
  // The line in the middle of the view at the start: the top of the ball.
  EXPECT_EQ(toetsen.CursorLijn(), 3);
  toetsen.Focus(false);
  EXPECT_FALSE(toetsen.CursorGetoond());
}

// Space is a tap: the same state, counter, store, colours and undo step; and no more than a
// tap, so nothing while a blocker keeps taps from the lines.
TEST_F(Toetsen, SpaceChangesTheLineAsATapDoes) {
  SchermenOpBal ander;
  ander.BouwLatereStart();
  toetsen.Focus(true);
  const int lijn = toetsen.CursorLijn();
  ASSERT_TRUE(Druk(Toets::Wissel));
  ander.Tik(lijn);
  EXPECT_EQ(spel.Bord().SpeelWaarden, ander.Bord().SpeelWaarden);
  EXPECT_EQ(spel.Bord().FoutTeller, ander.Bord().FoutTeller);
  EXPECT_EQ(spel.store.Read(OpslagSpellen::StandSleutel(lijn)), 1);
  EXPECT_EQ(toetsen.Uitspraak(), "thick");
  spel.Druk(spel.Panelen().OngedaanKnop());
  EXPECT_EQ(spel.Bord().SpeelWaarden[lijn], LijnStand::Dun);

  spel.platform.scene.SetShown(spel.Beeld().BlokkadeVoorgrond(), true);
  Druk(Toets::Wissel);
  EXPECT_EQ(spel.Bord().SpeelWaarden[lijn], LijnStand::Dun);
}

TEST_F(Toetsen, ArrowsMoveTheCursorAndTheBallFollows) {
  toetsen.Focus(true);
  Druk(Toets::Op);
  EXPECT_EQ(toetsen.CursorLijn(), 35);
  EXPECT_EQ(toetsen.Uitspraak().substr(0, 4), "thin");
  // The turn takes a few frames, and then the cursor stands in the middle of the view.
  const scene::Quat begin = spel.platform.scene.LocalRotation(spel.Beeld().Centrum());
  spel.Frames(1);
  const scene::Quat tussen = spel.platform.scene.LocalRotation(spel.Beeld().Centrum());
  EXPECT_GT(std::abs(tussen.x - begin.x) + std::abs(tussen.z - begin.z), 0);
  spel.Wacht(0.3);
  const scene::Vec3 waar = spel.platform.scene.WorldPosition(spel.Stuk(35, 3));
  EXPECT_NEAR(waar.x, 0, 1e-3);
  EXPECT_NEAR(waar.z, 0, 1e-3);
}

TEST_F(Toetsen, UnderReducedMotionTheBallTurnsInOneStep) {
  spel.device.SetReducedMotion(true);
  toetsen.Focus(true);
  Druk(Toets::Neer);
  const scene::Vec3 waar = spel.platform.scene.WorldPosition(spel.Stuk(toetsen.CursorLijn(), 3));
  EXPECT_NEAR(waar.x, 0, 1e-3);
  EXPECT_NEAR(waar.z, 0, 1e-3);
}

TEST_F(Toetsen, PlusAndMinusZoomAsAPinchWithinItsRange) {
  Druk(Toets::Inzoomen);
  EXPECT_FLOAT_EQ(spel.platform.camera.field_of_view, 45);
  for (int i = 0; i < 10; ++i) Druk(Toets::Inzoomen);
  EXPECT_FLOAT_EQ(spel.platform.camera.field_of_view, 24);
  for (int i = 0; i < 20; ++i) Druk(Toets::Uitzoomen);
  EXPECT_FLOAT_EQ(spel.platform.camera.field_of_view, 74);
}

TEST_F(Toetsen, NoKeyPlaysBehindAPanel) {
  spel.Druk(spel.Panelen().MenuKnop());
  EXPECT_FALSE(Druk(Toets::Op));
  EXPECT_FALSE(Druk(Toets::Wissel));
  EXPECT_EQ(spel.Bord().SpeelWaarden, SchermenOpBal().Bord().SpeelWaarden);
}

// While a hint runs its turn is the only one: keys do nothing, and a turn of the cursor's
// gives way to it.
TEST_F(Toetsen, AHintTurnsTheBallAlone) {
  toetsen.Focus(true);
  Druk(Toets::Op);
  spel.Frames(2);
  // The same hint on a game without keys, from the same turn of the ball, turns it the same way.
  SchermenOpBal ander;
  ander.BouwLatereStart();
  ander.platform.scene.SetLocalRotation(ander.Beeld().Centrum(), spel.platform.scene.LocalRotation(spel.Beeld().Centrum()));
  spel.Druk(spel.Panelen().HintKnop());
  ander.Druk(ander.Panelen().HintKnop());
  ASSERT_FALSE(spel.platform.widgets.Usable(spel.Panelen().HintKnop()));
  const int lijn = toetsen.CursorLijn();
  EXPECT_FALSE(Druk(Toets::Links));
  EXPECT_EQ(toetsen.CursorLijn(), lijn);
  for (int i = 0; i < 20; ++i) {
    spel.Frames(1);
    ander.Frames(1);
    const scene::Quat a = spel.platform.scene.LocalRotation(spel.Beeld().Centrum());
    const scene::Quat b = ander.platform.scene.LocalRotation(ander.Beeld().Centrum());
    EXPECT_NEAR(a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z, 1, 1e-5) << i;
  }
}

TEST_F(Toetsen, TheNextOpenNumberAndBack) {
  toetsen.Focus(true);
  Druk(Toets::VolgendCijfer);
  const int lijn = toetsen.CursorLijn();
  const auto [a, b] = DeTopologie().LijnSchijven[lijn];
  EXPECT_TRUE(spel.Bord().SchijfWaarden[a] <= 5 || spel.Bord().SchijfWaarden[b] <= 5);
  Druk(Toets::VolgendCijfer);
  EXPECT_NE(toetsen.CursorLijn(), lijn);
  Druk(Toets::VorigCijfer);
  EXPECT_EQ(toetsen.CursorLijn(), lijn);
}

TEST_F(Toetsen, AHintsEndIsSaidAndTakesTheCursor) {
  toetsen.Focus(true);
  spel.Druk(spel.Panelen().HintKnop());
  toetsen.NaKnop(spel.Panelen().HintKnop());
  Kijk();
  for (int i = 0; i < 600 && !spel.platform.widgets.Usable(spel.Panelen().HintKnop()); ++i) {
    spel.Frames(1);
    Kijk();
  }
  const int stnr = spel.HintSpeler().Werk().STNR;
  ASSERT_NE(stnr, 0);
  EXPECT_EQ(toetsen.CursorLijn(), stnr);
  EXPECT_EQ(toetsen.Uitspraak(), ZegHint(spel.Bord(), stnr, Taal::Engels));
}

// The answer's lines in the loop's order, from its lowest line on.
std::vector<int> LangsDeLus(const BordStand& bord) {
  std::vector<int> lus;
  std::vector<bool> gehad(811, false);
  int lijn = 1;
  while (bord.AntwoordWaarden[lijn] != 1) ++lijn;
  while (lijn != 0) {
    lus.push_back(lijn);
    gehad[lijn] = true;
    const int nu = lijn;
    lijn = 0;
    for (int buur : DeTopologie().BuurStreepArray[nu]) {
      if (buur != 0 && bord.AntwoordWaarden[buur] == 1 && !gehad[buur]) lijn = buur;
    }
  }
  return lus;
}

// Puzzle 1 from a clean board by keys alone: every answer line reached by arrows from the
// line the cursor starts on, along the loop, and set by Space.
TEST_F(Toetsen, PuzzleOneSolvedByKeysAlone) {
  ASSERT_EQ(spel.Bord().SpelNummer, 1);
  toetsen.Focus(true);
  int toetsen_gedrukt = 0;
  const std::vector<int> lus = LangsDeLus(spel.Bord());
  ASSERT_EQ(static_cast<int>(lus.size()), spel.Bord().BasisFoutTeller);
  for (const int lijn : lus) {
    toetsen_gedrukt += NaarLijn(lijn);
    ASSERT_EQ(toetsen.CursorLijn(), lijn);
    Druk(Toets::Wissel);
    ++toetsen_gedrukt;
  }
  EXPECT_EQ(spel.Bord().FoutTeller, 0);
  EXPECT_EQ(toetsen.Uitspraak(), "Solved! Puzzle 1 is complete.");
  EXPECT_TRUE(spel.Voortgang().IsOpgelost(1));
  // Every thin line hidden: the solved look.
  for (int lijn = 1; lijn <= AantalStrepen; ++lijn) EXPECT_FALSE(spel.Zichtbaar(spel.Stuk(lijn, 0))) << lijn;
  // The last step undone takes back the last line.
  spel.Druk(spel.Panelen().OngedaanKnop());
  EXPECT_EQ(spel.Bord().FoutTeller, 1);
  RecordProperty("KeyPresses", toetsen_gedrukt);
}

}  // namespace
