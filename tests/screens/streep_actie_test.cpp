/*
 * Drives taps on the puzzle's lines through the test platform's presses and hand-moved clock, then
 * reads back what changed. A press that is short and still moves its line from thin (0) to thick
 * (1) to bullet (2) and back to thin. That one step also updates the count of wrong lines, the
 * store, the visible pieces and the colours of the numbers beside the line. When the count reaches
 * 0 the board takes its solved look, which later taps alter only piece by piece. The fixture lays
 * a small board and runs the build to its end first, because presses before that are ignored.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/topologie.h"
#include "play/kleur_schijf.h"
#include "play/klein_bord.h"
#include "lib/spel_op_bal.h"

namespace {

using scene::Vec2;

// Disc 241's six lines close a small loop; disc 1 touches it with line 6 and shares line 1
// with disc 2.
const std::vector<int> kLus{6, 11, 16, 21, 26, 30};

struct StreepActieTest : ::testing::Test {
  // The board has to be laid after Start and before the frames, since the build reads the line
  // states on the way. Seven frames take the build past the point where taps begin to count. A
  // test may call this again for a fresh round on the same game.
  void Bouw(std::initializer_list<std::pair<int, int>> nummers, std::initializer_list<std::pair<int, int>> standen = {}) {
    spel.Start();
    LegKleinBord(spel.Bord(), nummers, {6, 11, 16, 21, 26, 30}, standen);
    spel.Frames(7);
  }
  int Stand(int lijn) const { return spel.Bord().SpeelWaarden[lijn]; }
  // Slot 0 is the thin line, 1 the thick line, 2 the bullet and 3 the press target.
  bool Zichtbaar(int lijn, int slot) const { return spel.Zichtbaar(spel.Stuk(lijn, slot)); }
  scene::Rgba Kleur(int schijf) const {
    return spel.platform.scene.LabelColour(spel.platform.scene.FindLabel(spel.Beeld().CijferSchijf()[schijf]));
  }
  SpelOpBal spel;
};

TEST_F(StreepActieTest, OnlyShortStillPressesAreTaps) {
  struct Geval {
    float dx, dy;
    double seconden;
    bool tik;
  };
  // Both limits are exclusive: the squared distance must stay under 36 and the time under 0.2 s.
  // So 5.9 pixels (34.81) is a tap and 6 (36) is not, and 0.1999 s is a tap where 0.2 s is not.
  const Geval gevallen[] = {
      {0, 0, 0, true},       {5.9F, 0, 0.1, true}, {3, 5, 0.19, true},  // 34 pixels squared
      {6, 0, 0, false},      {0, -6, 0, false},    {4, 4.5F, 0, false},  // 36.25
      {0, 0, 0.2, false},    {0, 0, 0.35, false},  {1, 1, 0.1999, true},
  };
  Bouw({});
  const int lijn = 500;
  for (const Geval& g : gevallen) {
    // Earlier taps in the loop have already moved this line on, so each case compares with the
    // state just before it and not with a fixed value.
    const int voor = Stand(lijn);
    spel.platform.PressBegin(0, spel.Stuk(lijn, 3), {300, 400});
    spel.platform.clock.Advance(g.seconden);
    spel.platform.PressEnd(0, {300 + g.dx, 400 + g.dy});
    EXPECT_EQ(Stand(lijn) != voor, g.tik) << g.dx << "," << g.dy << " in " << g.seconden << " s";
  }
}

TEST_F(StreepActieTest, APressOfExactlyTheLimitIsNoTapLateInAGameEither) {
  Bouw({});
  for (const double wanneer : {0.5, 10.0, 1000.0, 3600.0}) {
    // Advances to an absolute time. Each round ends 0.2 s after its start, well before the next
    // start, so the step stays positive. Late starts matter because subtracting two large clock
    // readings can round to a hair under 0.2, which a bare comparison would take for a tap.
    spel.platform.clock.Advance(wanneer - spel.platform.clock.Now());
    spel.platform.PressBegin(0, spel.Stuk(500, 3), {10, 10});
    spel.platform.clock.Advance(0.2);
    spel.platform.PressEnd(0, {10, 10});
    EXPECT_EQ(Stand(500), 0) << "at " << wanneer << " s";
  }
}

TEST_F(StreepActieTest, TwelveFramesOfASixtiethAreNotATap) {
  Bouw({});
  spel.platform.PressBegin(0, spel.Stuk(500, 3), {10, 10});
  // Twelve frames of 1/60 s add up to the limit of 0.2 s, while the eleven below make about 0.183
  // s.
  spel.Frames(12);
  spel.platform.PressEnd(0, {10, 10});
  EXPECT_EQ(Stand(500), 0);
  spel.platform.PressBegin(0, spel.Stuk(500, 3), {10, 10});
  spel.Frames(11);
  spel.platform.PressEnd(0, {10, 10});
  EXPECT_EQ(Stand(500), 1);
}

TEST_F(StreepActieTest, PressesOnTwoLinesAtOnceKeepTheirOwnBeginnings) {
  Bouw({});
  spel.platform.PressBegin(0, spel.Stuk(500, 3), {10, 10});
  spel.platform.clock.Advance(0.15);
  // The second press begins before the first ends. With one shared beginning, press 0 would seem
  // to have moved 290 pixels each way, or press 1 to have lasted 0.25 s, and one of the taps would
  // be lost.
  spel.platform.PressBegin(1, spel.Stuk(400, 3), {300, 300});
  spel.platform.PressEnd(0, {10, 10});  // 0.15 s where it began: a tap
  spel.platform.clock.Advance(0.1);
  spel.platform.PressEnd(1, {300, 300});  // 0.1 s where it began: a tap
  EXPECT_EQ(Stand(500), 1);
  EXPECT_EQ(Stand(400), 1);
}

TEST_F(StreepActieTest, PressesDuringTheBuildCountForNothing) {
  spel.Start();
  LegKleinBord(spel.Bord(), {{1, 1}}, {6});
  spel.Frames(4);  // the lines and their handlers exist from here
  // A whole tap inside the build is ignored, and so is the next press, which begins inside the
  // build and ends after it.
  spel.Tik(1);
  spel.platform.PressBegin(0, spel.Stuk(6, 3), {10, 10});
  spel.Frames(3);  // the build ends in the middle of this press, well within 0.2 s
  spel.platform.PressEnd(0, {10, 10});
  EXPECT_EQ(Stand(1), 0);
  EXPECT_EQ(Stand(6), 0);
  // An ignored press must not write to the store either. The tap below then shows that the line
  // works normally once the build is over.
  EXPECT_FALSE(spel.store.Has(OpslagSpellen::StandSleutel(6)));
  spel.Tik(6);
  EXPECT_EQ(Stand(6), 1);
}

TEST_F(StreepActieTest, ThreeTapsCycleTheLineAndItsCounterAndStore) {
  struct Stap {
    int stand;
    bool dun, dik, punt;
  };
  const Stap stappen[] = {{1, false, true, false}, {2, true, false, true}, {0, true, false, false}};
  for (const bool antwoord : {true, false}) {
    SCOPED_TRACE(antwoord ? "answer line" : "other line");
    Bouw({});
    const int lijn = antwoord ? 16 : 400;
    const int basis = spel.Bord().FoutTeller;
    // Only being thick counts towards the number of wrong lines. A thick answer line takes one off
    // and any other thick line adds one, and going on to bullet undoes that. Bullet and thin weigh
    // the same, so the third tap leaves the count alone.
    const int richting = antwoord ? -1 : 1;
    const int verwachtTeller[] = {basis + richting, basis, basis};
    for (int i = 0; i < 3; ++i) {
      spel.Tik(lijn);
      EXPECT_EQ(Stand(lijn), stappen[i].stand);
      EXPECT_EQ(spel.Bord().FoutTeller, verwachtTeller[i]);
      EXPECT_EQ(Zichtbaar(lijn, 0), stappen[i].dun);
      EXPECT_EQ(Zichtbaar(lijn, 1), stappen[i].dik);
      EXPECT_EQ(Zichtbaar(lijn, 2), stappen[i].punt);
      EXPECT_TRUE(Zichtbaar(lijn, 3));
      // Going back to thin stores a 0 and does not remove the key.
      ASSERT_TRUE(spel.store.Has(OpslagSpellen::StandSleutel(lijn)));
      EXPECT_EQ(spel.store.Read(OpslagSpellen::StandSleutel(lijn)), stappen[i].stand);
    }
  }
}

TEST_F(StreepActieTest, TheLastCorrectionLeavesOnlyTheAnswerVisible) {
  Bouw({{1, 1}, {2, 1}, {100, 0}}, {{1, 2}, {300, 2}, {7, 1}});
  spel.Tik(7);  // the thick line outside the answer goes to bullet
  for (std::size_t i = 0; i + 1 < kLus.size(); ++i) spel.Tik(kLus[i]);
  ASSERT_EQ(spel.Bord().FoutTeller, 1);
  EXPECT_TRUE(spel.Zichtbaar(spel.Beeld().CijferSchijf()[100]));
  EXPECT_TRUE(Zichtbaar(300, 2));

  spel.Tik(kLus.back());
  EXPECT_EQ(spel.Bord().FoutTeller, 0);
  // Gathered in rising line number, so it can be compared directly with the loop, which is listed
  // in the same order.
  std::vector<int> dik;
  for (int n = 1; n <= AantalStrepen; ++n) {
    EXPECT_FALSE(Zichtbaar(n, 0)) << n;
    EXPECT_FALSE(Zichtbaar(n, 2)) << n;
    if (Zichtbaar(n, 1)) dik.push_back(n);
  }
  EXPECT_EQ(dik, kLus);
  for (const int d : {1, 2, 100}) EXPECT_FALSE(spel.Zichtbaar(spel.Beeld().CijferSchijf()[d])) << d;
  // The tap handler leaves the blocking to the menu and the hints.
  EXPECT_FALSE(spel.platform.scene.PressesBlocked());
}

TEST_F(StreepActieTest, ATapAfterTheSolvedStateShowsOnlyThatLineAgain) {
  Bouw({{1, 1}}, {{6, 1}, {11, 1}, {16, 1}, {21, 1}, {26, 1}});
  spel.Tik(30);
  ASSERT_EQ(spel.Bord().FoutTeller, 0);
  // Takes an answer line from thick to bullet, so one line is wrong again. The rest of the board
  // keeps its solved look: the other thin lines and the number stay hidden.
  spel.Tik(16);
  EXPECT_EQ(Stand(16), 2);
  EXPECT_EQ(spel.Bord().FoutTeller, 1);
  EXPECT_TRUE(Zichtbaar(16, 0));
  EXPECT_TRUE(Zichtbaar(16, 2));
  EXPECT_FALSE(Zichtbaar(16, 1));
  EXPECT_FALSE(Zichtbaar(21, 0));
  EXPECT_FALSE(Zichtbaar(400, 0));
  EXPECT_FALSE(spel.Zichtbaar(spel.Beeld().CijferSchijf()[1]));
}

// After the solved look a tap shows and hides only the pieces its new state names: a bullet
// tapped to thin loses its bullet, and its thin line, hidden by the solved look, stays hidden.
TEST_F(StreepActieTest, ATapOverTheSolvedLookChangesOnlyThePiecesItNames) {
  Bouw({{1, 1}}, {{6, 1}, {11, 1}, {16, 1}, {21, 1}, {26, 1}, {300, 2}});
  spel.Tik(30);
  ASSERT_EQ(spel.Bord().FoutTeller, 0);
  spel.Tik(16);
  ASSERT_EQ(spel.Bord().FoutTeller, 1);
  struct Geval {
    int stand;
    bool dun, dik, punt;
  };
  // Thin to thick shows the thick line and hides the thin one, thick to bullet shows both.
  const Geval gevallen[] = {{0, false, false, false}, {1, false, true, false}, {2, true, false, true}, {0, true, false, false}};
  for (const Geval& g : gevallen) {
    spel.Tik(300);
    EXPECT_EQ(Stand(300), g.stand);
    EXPECT_EQ(Zichtbaar(300, 0), g.dun) << g.stand;
    EXPECT_EQ(Zichtbaar(300, 1), g.dik) << g.stand;
    EXPECT_EQ(Zichtbaar(300, 2), g.punt) << g.stand;
  }
  EXPECT_EQ(spel.Bord().FoutTeller, 1);
  EXPECT_FALSE(Zichtbaar(400, 0));
  EXPECT_FALSE(spel.Zichtbaar(spel.Beeld().CijferSchijf()[1]));
}

TEST_F(StreepActieTest, ATapRecoloursBothNumbersBesideTheLineLowerFirst) {
  Bouw({{1, 1}, {2, 0}, {3, 2}});
  const scene::SceneGraph& g = spel.platform.scene;
  const std::uint64_t derde = g.Revision(g.FindLabel(spel.Beeld().CijferSchijf()[3]));
  // One thick line now lies beside both discs. Disc 1 asks for 1 and turns grey, disc 2 asks for 0
  // and turns red.
  spel.Tik(1);  // between discs 1 and 2
  EXPECT_EQ(Kleur(1), CijferGrijs);
  EXPECT_EQ(Kleur(2), CijferRood);
  EXPECT_EQ(Kleur(3), CijferWit);
  // A later change gets a higher revision, so this pins the order of the two recolourings. The
  // equal revision below shows that disc 3 was not written at all, not even with its old colour.
  EXPECT_LT(g.Revision(g.FindLabel(spel.Beeld().CijferSchijf()[1])), g.Revision(g.FindLabel(spel.Beeld().CijferSchijf()[2])));
  EXPECT_EQ(g.Revision(g.FindLabel(spel.Beeld().CijferSchijf()[3])), derde);
}

TEST_F(StreepActieTest, BlanksAndPentagonsBesideATappedLineAreLeftAlone) {
  const int bijVijfhoek = LijnTussen(121, 261);
  // Lines are numbered from 1, so 0 means that the two discs share no line.
  ASSERT_NE(bijVijfhoek, 0);
  // A record that claims a number on a pentagon still never gets it recoloured.
  Bouw({{1, 3}, {121, 2}, {261, 0}});
  spel.Tik(1);  // disc 2 is blank
  // One thick line of the three asked for, so the number stays white.
  EXPECT_EQ(Kleur(1), CijferWit);
  const scene::Handle vijfhoekLabel = spel.platform.scene.FindLabel(spel.Beeld().CijferSchijf()[261]);
  const std::uint64_t voor = spel.platform.scene.Revision(vijfhoekLabel);
  // Two taps pass through thick and bullet. The revision would show a recolouring at either step,
  // even one that ended in the colour it began with.
  spel.Tik(bijVijfhoek);
  spel.Tik(bijVijfhoek);
  EXPECT_EQ(Stand(bijVijfhoek), 2);
  EXPECT_EQ(spel.platform.scene.Revision(vijfhoekLabel), voor);
}

}  // namespace
