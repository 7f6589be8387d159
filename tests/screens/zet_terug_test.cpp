// Undo and redo: every tap and every hint is a step, taken back and again through the rule and
// the mirroring of a tap; the buttons are usable only while there is a step and the board
// takes presses.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "schermen_fixture.h"

namespace {

enum class Stap { TikA, TikB, Hint, Terug, Vooruit };

struct ZetSpel : SchermenOpBal {
  // Puzzle 1 on a later start; A is its first answer line, B its first line outside it.
  ZetSpel() {
    BouwLatereStart();
    for (int n = AantalStrepen; n >= 1; --n) (Bord().AntwoordWaarden[n] == 1 ? a : b) = n;
  }
  void Doe(Stap stap) {
    switch (stap) {
      case Stap::TikA: Tik(a); return;
      case Stap::TikB: Tik(b); return;
      case Stap::Hint:
        ASSERT_TRUE(Druk(Opzet().HintKnop));
        Wacht(8);
        return;
      case Stap::Terug: Druk(Opzet().OngedaanKnop); return;
      case Stap::Vooruit: Druk(Opzet().OpnieuwKnop); return;
    }
  }
  bool KanTerug() const { return platform.widgets.Usable(Opzet().OngedaanKnop); }
  bool KanVooruit() const { return platform.widgets.Usable(Opzet().OpnieuwKnop); }
  // The line as the board, the store and its pieces all show it.
  void VerwachtLijn(int lijn, int stand) {
    EXPECT_EQ(Bord().SpeelWaarden[lijn], stand) << lijn;
    EXPECT_EQ(store.Read(OpslagSpellen::StandSleutel(lijn)), stand) << lijn;
    EXPECT_EQ(Zichtbaar(Stuk(lijn, 0)), stand != LijnStand::Dik) << lijn;
    EXPECT_EQ(Zichtbaar(Stuk(lijn, 1)), stand == LijnStand::Dik) << lijn;
    EXPECT_EQ(Zichtbaar(Stuk(lijn, 2)), stand == LijnStand::Punt) << lijn;
  }
  int a = 0, b = 0;
};

struct ZetGeval {
  const char* naam;
  std::vector<Stap> stappen;
  int a, b;  // the two lines' states afterwards
  bool terug, vooruit;
};

void PrintTo(const ZetGeval& g, std::ostream* os) { *os << g.naam; }

using S = Stap;
constexpr int kDun = LijnStand::Dun, kDik = LijnStand::Dik, kPunt = LijnStand::Punt;

// B drawn thick is the board's only error, so the hint corrects B: to a bullet.
const ZetGeval kGevallen[] = {
    {"NothingDoneNothingToTake", {}, kDun, kDun, false, false},
    {"UndoingOnlyTapLeavesNothingBack", {S::TikA, S::Terug}, kDun, kDun, false, true},
    {"UndoTakesBackOneTapAtATime", {S::TikA, S::TikA, S::Terug}, kDik, kDun, true, true},
    {"RedoTakesItAgain", {S::TikA, S::TikA, S::Terug, S::Vooruit}, kPunt, kDun, true, false},
    {"UndoAndRedoStopAtTheEnds", {S::TikA, S::Terug, S::Terug, S::Vooruit, S::Vooruit}, kDik, kDun, true, false},
    {"ANewTapDropsTheStepsUndone", {S::TikA, S::TikA, S::Terug, S::Terug, S::TikB}, kDun, kDik, true, false},
    {"AHintIsAStep", {S::TikB, S::Hint}, kDun, kPunt, true, false},
    {"AHintUndoneLeavesTheLineAsItWas", {S::TikB, S::Hint, S::Terug}, kDun, kDik, true, true},
    {"AHintUndoneAndRedone", {S::TikB, S::Hint, S::Terug, S::Vooruit}, kDun, kPunt, true, false},
    {"UndoReachesBackPastAHint", {S::TikA, S::TikB, S::Hint, S::Terug, S::Terug, S::Terug}, kDun, kDun, false, true},
    {"AHintDropsTheStepsUndone", {S::TikA, S::TikB, S::Terug, S::Hint}, kDik, kDun, true, false},
};

class ZetReeks : public testing::TestWithParam<ZetGeval> {};

TEST_P(ZetReeks, LinesCounterStoreAndButtonsFollow) {
  const ZetGeval& g = GetParam();
  ZetSpel spel;
  for (const Stap stap : g.stappen) spel.Doe(stap);
  spel.VerwachtLijn(spel.a, g.a);
  spel.VerwachtLijn(spel.b, g.b);
  BordStand geteld = spel.Bord();
  TelFouten(geteld);
  EXPECT_EQ(spel.Bord().FoutTeller, geteld.FoutTeller);
  EXPECT_EQ(spel.KanTerug(), g.terug);
  EXPECT_EQ(spel.KanVooruit(), g.vooruit);
}

INSTANTIATE_TEST_SUITE_P(ZetGeschiedenis, ZetReeks, testing::ValuesIn(kGevallen),
                         [](const testing::TestParamInfo<ZetGeval>& geval) { return std::string(geval.param.naam); });

TEST(ZetKnoppen, UnusableWhileAHintRunsOrAPanelIsOpen) {
  ZetSpel spel;
  EXPECT_FALSE(spel.KanTerug());
  spel.Tik(spel.b);
  ASSERT_TRUE(spel.KanTerug());

  ASSERT_TRUE(spel.Druk(spel.Opzet().HintKnop));
  EXPECT_FALSE(spel.KanTerug());
  spel.Frames(3);
  EXPECT_FALSE(spel.Druk(spel.Opzet().OngedaanKnop));
  spel.Opzet().MaakOngedaan();  // as a key might, mid-hint: refused all the same
  EXPECT_EQ(spel.Bord().SpeelWaarden[spel.b], LijnStand::Dik);
  spel.Wacht(8);
  EXPECT_TRUE(spel.KanTerug());

  ASSERT_TRUE(spel.Druk(spel.Opzet().MenuKnop));
  EXPECT_FALSE(spel.Druk(spel.Opzet().OngedaanKnop));
  ASSERT_TRUE(spel.Druk(spel.Opzet().TerugText));
  EXPECT_TRUE(spel.Druk(spel.Opzet().OngedaanKnop));
  EXPECT_EQ(spel.Bord().SpeelWaarden[spel.b], LijnStand::Dik);
}

TEST(ZetKnoppen, HiddenUntilTheBoardIsBuiltAndEmptyAfterAReload) {
  SchermenOpBal spel;
  spel.store.Write("SchermKleur", 3);
  spel.Start();
  EXPECT_FALSE(spel.Getoond(spel.Opzet().OngedaanKnop));
  EXPECT_FALSE(spel.Getoond(spel.Opzet().OpnieuwKnop));
  spel.Frames(7);
  EXPECT_TRUE(spel.Getoond(spel.Opzet().OngedaanKnop));
  EXPECT_TRUE(spel.Getoond(spel.Opzet().OpnieuwKnop));
  spel.Tik(5);
  spel.platform.RequestReload();
  spel.HerlaadEnBouw();
  EXPECT_EQ(spel.Bord().SpeelWaarden[5], LijnStand::Dik);
  EXPECT_FALSE(spel.platform.widgets.Usable(spel.Opzet().OngedaanKnop));
}

// Every answer line drawn by taps: the last one solves, and undo reopens the puzzle through
// the tap's rule, so what the solved look hid stays hidden, as after any tap on it.
TEST(ZetKnoppen, UndoAndRedoAcrossTheSolvedState) {
  ZetSpel spel;
  int laatste = 0;
  for (int n = 1; n <= AantalStrepen; ++n) {
    if (spel.Bord().AntwoordWaarden[n] != 1) continue;
    spel.Tik(n);
    laatste = n;
  }
  ASSERT_EQ(spel.Bord().FoutTeller, 0);
  ASSERT_FALSE(spel.Zichtbaar(spel.Stuk(spel.b, 0)));
  ASSERT_TRUE(spel.KanTerug());

  spel.Druk(spel.Opzet().OngedaanKnop);
  EXPECT_EQ(spel.Bord().FoutTeller, 1);
  EXPECT_EQ(spel.Bord().SpeelWaarden[laatste], LijnStand::Dun);
  EXPECT_EQ(spel.store.Read(OpslagSpellen::StandSleutel(laatste)), LijnStand::Dun);
  EXPECT_TRUE(spel.Zichtbaar(spel.Stuk(laatste, 0)));
  EXPECT_FALSE(spel.Zichtbaar(spel.Stuk(laatste, 1)));
  EXPECT_FALSE(spel.Zichtbaar(spel.Stuk(spel.b, 0)));

  spel.Druk(spel.Opzet().OpnieuwKnop);
  EXPECT_EQ(spel.Bord().FoutTeller, 0);
  EXPECT_TRUE(spel.Zichtbaar(spel.Stuk(laatste, 1)));
  EXPECT_FALSE(spel.Zichtbaar(spel.Stuk(laatste, 0)));

  // The menu closes a solved board: no more steps until it is opened again.
  ASSERT_TRUE(spel.Druk(spel.Opzet().MenuKnop));
  ASSERT_TRUE(spel.Druk(spel.Opzet().TerugText));
  EXPECT_FALSE(spel.KanTerug());
  EXPECT_FALSE(spel.Druk(spel.Opzet().OngedaanKnop));
  EXPECT_EQ(spel.Bord().FoutTeller, 0);
}

}  // namespace
