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
        ASSERT_TRUE(Druk(Panelen().HintKnop()));
        Wacht(8);
        return;
      case Stap::Terug:
        Druk(Panelen().OngedaanKnop());
        return;
      case Stap::Vooruit:
        Druk(Panelen().OpnieuwKnop());
        return;
    }
  }
  bool KanTerug() const { return platform.widgets.Usable(Panelen().OngedaanKnop()); }
  bool KanVooruit() const { return platform.widgets.Usable(Panelen().OpnieuwKnop()); }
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

struct StapGeval {
  const char* naam;
  std::vector<Stap> stappen;
  int a, b;  // the two lines' states afterwards
  bool terug, vooruit;
};

void PrintTo(const StapGeval& g, std::ostream* os) { *os << g.naam; }

using S = Stap;
constexpr int kDun = LijnStand::Dun, kDik = LijnStand::Dik, kPunt = LijnStand::Punt;

// B drawn thick is the board's only error, so the hint corrects B: to a bullet.
const StapGeval kGevallen[] = {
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

class StapReeks : public testing::TestWithParam<StapGeval> {};

TEST_P(StapReeks, LinesCounterStoreAndButtonsFollow) {
  const StapGeval& g = GetParam();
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

INSTANTIATE_TEST_SUITE_P(StapGeschiedenis, StapReeks, testing::ValuesIn(kGevallen),
                         [](const testing::TestParamInfo<StapGeval>& geval) { return std::string(geval.param.naam); });

TEST(StapKnoppen, UnusableWhileAHintRunsOrAPanelIsOpen) {
  ZetSpel spel;
  EXPECT_FALSE(spel.KanTerug());
  spel.Tik(spel.b);
  ASSERT_TRUE(spel.KanTerug());

  ASSERT_TRUE(spel.Druk(spel.Panelen().HintKnop()));
  EXPECT_FALSE(spel.KanTerug());
  spel.Frames(3);
  EXPECT_FALSE(spel.Druk(spel.Panelen().OngedaanKnop()));
  // Pressed all the same, as a page might that has not drawn it unusable yet: refused.
  spel.platform.widgets.SetUsable(spel.Panelen().OngedaanKnop(), true);
  spel.Druk(spel.Panelen().OngedaanKnop());
  EXPECT_EQ(spel.Bord().SpeelWaarden[spel.b], LijnStand::Dik);
  spel.Wacht(8);
  EXPECT_TRUE(spel.KanTerug());

  ASSERT_TRUE(spel.Druk(spel.Panelen().MenuKnop()));
  EXPECT_FALSE(spel.Druk(spel.Panelen().OngedaanKnop()));
  ASSERT_TRUE(spel.Druk(spel.Panelen().TerugText()));
  EXPECT_TRUE(spel.Druk(spel.Panelen().OngedaanKnop()));
  EXPECT_EQ(spel.Bord().SpeelWaarden[spel.b], LijnStand::Dik);
}

TEST(StapKnoppen, HiddenUntilTheBoardIsBuilt) {
  SchermenOpBal spel;
  spel.store.Write("SchermKleur", 3);
  spel.Start();
  EXPECT_FALSE(spel.Getoond(spel.Panelen().OngedaanKnop()));
  EXPECT_FALSE(spel.Getoond(spel.Panelen().OpnieuwKnop()));
  spel.Frames(7);
  EXPECT_TRUE(spel.Getoond(spel.Panelen().OngedaanKnop()));
  EXPECT_TRUE(spel.Getoond(spel.Panelen().OpnieuwKnop()));
}

// Every line's pieces as its state says and every number shown: the look of an unsolved board.
void VerwachtOpen(ZetSpel& spel) {
  for (int n = 1; n <= AantalStrepen; ++n) {
    const int stand = spel.Bord().SpeelWaarden[n];
    ASSERT_EQ(spel.Zichtbaar(spel.Stuk(n, 0)), stand != LijnStand::Dik) << n;
    ASSERT_EQ(spel.Zichtbaar(spel.Stuk(n, 1)), stand == LijnStand::Dik) << n;
    ASSERT_EQ(spel.Zichtbaar(spel.Stuk(n, 2)), stand == LijnStand::Punt) << n;
  }
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    const scene::Handle stip = spel.Beeld().CijferSchijf()[d];
    if (stip == scene::kNone) continue;
    ASSERT_TRUE(spel.Zichtbaar(stip)) << d;
  }
}

// Only the thick lines, no number.
void VerwachtOpgelost(ZetSpel& spel) {
  for (int n = 1; n <= AantalStrepen; ++n) {
    ASSERT_FALSE(spel.Zichtbaar(spel.Stuk(n, 0))) << n;
    ASSERT_EQ(spel.Zichtbaar(spel.Stuk(n, 1)), spel.Bord().SpeelWaarden[n] == LijnStand::Dik) << n;
    ASSERT_FALSE(spel.Zichtbaar(spel.Stuk(n, 2))) << n;
  }
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    const scene::Handle stip = spel.Beeld().CijferSchijf()[d];
    if (stip == scene::kNone) continue;
    ASSERT_FALSE(spel.Zichtbaar(stip)) << d;
  }
}

// Every answer line drawn by taps, and B a bullet; the last tap solves. Returns that line.
int LosOpMetTikken(ZetSpel& spel) {
  spel.Tik(spel.b);
  spel.Tik(spel.b);
  int laatste = 0;
  for (int n = 1; n <= AantalStrepen; ++n) {
    if (spel.Bord().AntwoordWaarden[n] != 1) continue;
    spel.Tik(n);
    laatste = n;
  }
  return laatste;
}

// Undo out of the solved state brings back the board its state calls for, open to taps; redo
// into it shows the solved look as the tap did.
TEST(StapKnoppen, UndoAndRedoAcrossTheSolvedState) {
  ZetSpel spel;
  const int laatste = LosOpMetTikken(spel);
  ASSERT_EQ(spel.Bord().FoutTeller, 0);
  ASSERT_TRUE(spel.KanTerug());

  spel.Druk(spel.Panelen().OngedaanKnop());
  EXPECT_EQ(spel.Bord().FoutTeller, 1);
  spel.VerwachtLijn(laatste, LijnStand::Dun);
  VerwachtOpen(spel);
  EXPECT_FALSE(spel.platform.scene.PressesBlocked());

  spel.Druk(spel.Panelen().OpnieuwKnop());
  EXPECT_EQ(spel.Bord().FoutTeller, 0);
  spel.VerwachtLijn(laatste, LijnStand::Dik);
  VerwachtOpgelost(spel);
  EXPECT_FALSE(spel.platform.scene.PressesBlocked());

  // The menu closes a solved board: no more steps until it is opened again.
  ASSERT_TRUE(spel.Druk(spel.Panelen().MenuKnop()));
  ASSERT_TRUE(spel.Druk(spel.Panelen().TerugText()));
  EXPECT_FALSE(spel.KanTerug());
  EXPECT_FALSE(spel.Druk(spel.Panelen().OngedaanKnop()));
  EXPECT_EQ(spel.Bord().FoutTeller, 0);
}

// A tap keeps its own rule over the solved look, the pieces it names and no others; undo and
// redo leave the look the board's state calls for.
TEST(StapKnoppen, TapsKeepTheSolvedLookUndoAndRedoShowTheState) {
  ZetSpel spel;
  LosOpMetTikken(spel);
  ASSERT_EQ(spel.Bord().FoutTeller, 0);
  spel.Tik(spel.a);  // thick to bullet: the puzzle open again
  spel.Tik(spel.b);  // bullet to thin: its thin line stays hidden
  EXPECT_EQ(spel.Bord().FoutTeller, 1);
  EXPECT_FALSE(spel.Zichtbaar(spel.Stuk(spel.b, 0)));
  EXPECT_FALSE(spel.Zichtbaar(spel.Stuk(spel.b, 2)));
  EXPECT_TRUE(spel.Zichtbaar(spel.Stuk(spel.a, 0)));
  EXPECT_TRUE(spel.Zichtbaar(spel.Stuk(spel.a, 2)));

  spel.Druk(spel.Panelen().OngedaanKnop());
  spel.VerwachtLijn(spel.b, LijnStand::Punt);
  VerwachtOpen(spel);
  spel.Druk(spel.Panelen().OngedaanKnop());
  EXPECT_EQ(spel.Bord().FoutTeller, 0);
  VerwachtOpgelost(spel);
  spel.Druk(spel.Panelen().OpnieuwKnop());
  spel.VerwachtLijn(spel.a, LijnStand::Punt);
  VerwachtOpen(spel);
}

// The board as the player left it: its lines, its counter and the store.
struct Stand {
  StandRij lijnen{};
  StandRij opgeslagen{};
  int fouten = 0;
};
Stand Lees(ZetSpel& spel) {
  Stand s{spel.Bord().SpeelWaarden, {}, spel.Bord().FoutTeller};
  for (int n = 1; n <= AantalStrepen; ++n) s.opgeslagen[n] = spel.store.Read(OpslagSpellen::StandSleutel(n));
  return s;
}
void VerwachtStand(ZetSpel& spel, const Stand& verwacht) {
  const Stand nu = Lees(spel);
  EXPECT_EQ(nu.lijnen, verwacht.lijnen);
  EXPECT_EQ(nu.opgeslagen, verwacht.opgeslagen);
  EXPECT_EQ(nu.fouten, verwacht.fouten);
}

void Herstart(ZetSpel& spel) {
  ASSERT_TRUE(spel.Druk(spel.Panelen().MenuKnop()));
  ASSERT_TRUE(spel.Druk(spel.Panelen().HerstartSpelKnop()));
  spel.HerlaadEnBouw();
}

// A restart by a slip of the finger costs nothing: undo brings the board back whole, redo
// restarts it again, and the steps before it are still there.
TEST(StapKnoppen, ARestartIsOneStepThatUndoTakesBackWhole) {
  ZetSpel spel;
  spel.Tik(spel.b);
  spel.Doe(Stap::Hint);
  for (const int lijn : {spel.a, 400, 401, 401}) spel.Tik(lijn);
  const Stand voor = Lees(spel);
  Herstart(spel);
  EXPECT_EQ(spel.Bord().SpeelWaarden, StandRij{});
  EXPECT_EQ(spel.Bord().FoutTeller, spel.Bord().BasisFoutTeller);
  EXPECT_FALSE(spel.store.Has(OpslagSpellen::StandSleutel(spel.a)));
  ASSERT_TRUE(spel.KanTerug());
  EXPECT_FALSE(spel.KanVooruit());

  spel.Druk(spel.Panelen().OngedaanKnop());
  VerwachtStand(spel, voor);
  VerwachtOpen(spel);
  EXPECT_TRUE(spel.KanVooruit());

  spel.Druk(spel.Panelen().OpnieuwKnop());
  const Stand schoon = Lees(spel);
  EXPECT_EQ(schoon.lijnen, StandRij{});
  EXPECT_EQ(schoon.opgeslagen, StandRij{});
  EXPECT_EQ(schoon.fouten, spel.Bord().BasisFoutTeller);
  VerwachtOpen(spel);

  spel.Druk(spel.Panelen().OngedaanKnop());
  spel.Druk(spel.Panelen().OngedaanKnop());  // the last tap before the restart: 401 back to thick
  spel.VerwachtLijn(401, LijnStand::Dik);
  spel.VerwachtLijn(spel.a, LijnStand::Dik);
}

// A solved board restarted and the restart undone: solved again, with the look the tap that
// solves leaves, and as open.
TEST(StapKnoppen, ARestartOfASolvedBoardUndoneIsSolvedAgain) {
  ZetSpel spel;
  LosOpMetTikken(spel);
  Herstart(spel);
  ASSERT_NE(spel.Bord().FoutTeller, 0);
  spel.Druk(spel.Panelen().OngedaanKnop());
  EXPECT_EQ(spel.Bord().FoutTeller, 0);
  VerwachtOpgelost(spel);
  EXPECT_FALSE(spel.platform.scene.PressesBlocked());
  EXPECT_TRUE(spel.Voortgang().IsOpgelost(1));
}

// Next, previous, a pick from the list and a reload of the page start the history over; a
// reload of the scene alone (another tab's change elsewhere) keeps it.
enum class Weg { Volgend, Vorig, Lijst, Pagina, Scene };
struct WegGeval {
  const char* naam;
  Weg weg;
  bool houdt;
};
void PrintTo(const WegGeval& g, std::ostream* os) { *os << g.naam; }
class ZetWeg : public testing::TestWithParam<WegGeval> {};

TEST_P(ZetWeg, OnlyTheSameBoardKeepsTheHistory) {
  const WegGeval& g = GetParam();
  ZetSpel spel;
  spel.Tik(spel.a);
  spel.Tik(400);
  spel.Druk(spel.Panelen().OngedaanKnop());
  const auto opzetten = [&spel] { return spel.Panelen().OngedaanKnop(); };
  switch (g.weg) {
    case Weg::Volgend:
    case Weg::Vorig:
      ASSERT_TRUE(spel.Druk(spel.Panelen().MenuKnop()));
      ASSERT_TRUE(spel.Druk(g.weg == Weg::Volgend ? spel.Panelen().VolgendSpelText()
                                                  : spel.Panelen().VorigSpelText()));
      spel.HerlaadEnBouw();
      ASSERT_NE(spel.Bord().SpelNummer, 1);
      EXPECT_FALSE(spel.platform.widgets.Usable(opzetten()));
      // And back to the first puzzle, which starts clean.
      ASSERT_TRUE(spel.Druk(spel.Panelen().MenuKnop()));
      ASSERT_TRUE(spel.Druk(g.weg == Weg::Volgend ? spel.Panelen().VorigSpelText()
                                                  : spel.Panelen().VolgendSpelText()));
      break;
    case Weg::Lijst:
      ASSERT_TRUE(spel.Druk(spel.Panelen().MenuKnop()));
      ASSERT_TRUE(spel.Druk(spel.Panelen().LijstKnop()));
      ASSERT_TRUE(spel.Druk(spel.Panelen().SpelLijstNummers()[9]));
      spel.HerlaadEnBouw();
      ASSERT_EQ(spel.Bord().SpelNummer, 9);
      EXPECT_FALSE(spel.platform.widgets.Usable(opzetten()));
      ASSERT_TRUE(spel.Druk(spel.Panelen().MenuKnop()));
      ASSERT_TRUE(spel.Druk(spel.Panelen().LijstKnop()));
      ASSERT_TRUE(spel.Druk(spel.Panelen().SpelLijstNummers()[1]));
      break;
    case Weg::Pagina: {
      SpelOpBal pagina(spel);
      pagina.StartEnBouw();
      EXPECT_EQ(pagina.Bord().SpeelWaarden[spel.a], LijnStand::Dik);
      EXPECT_FALSE(pagina.platform.widgets.Usable(pagina.Panelen().OngedaanKnop()));
      EXPECT_FALSE(pagina.platform.widgets.Usable(pagina.Panelen().OpnieuwKnop()));
      return;
    }
    case Weg::Scene:
      spel.platform.RequestReload();
      break;
  }
  spel.HerlaadEnBouw();
  ASSERT_EQ(spel.Bord().SpelNummer, 1);
  EXPECT_EQ(spel.KanTerug(), g.houdt);
  EXPECT_EQ(spel.KanVooruit(), g.houdt);
  if (g.houdt) {
    spel.Druk(spel.Panelen().OpnieuwKnop());
    spel.VerwachtLijn(400, LijnStand::Dik);
  }
}

const WegGeval kWegen[] = {{"Next", Weg::Volgend, false},
                           {"Previous", Weg::Vorig, false},
                           {"ListPick", Weg::Lijst, false},
                           {"PageReload", Weg::Pagina, false},
                           {"SceneReload", Weg::Scene, true}};
INSTANTIATE_TEST_SUITE_P(StapGeschiedenis, ZetWeg, testing::ValuesIn(kWegen),
                         [](const testing::TestParamInfo<WegGeval>& geval) { return std::string(geval.param.naam); });

// Two tabs on one store. Tab A's undo or redo would set a line back over what tab B wrote
// since, in the moment before A reads the board again and after: refused, and the store keeps
// B's line.
enum class Ander { ZelfdeLijn, AnderSpel, AndereLijn };
struct TabGeval {
  const char* naam;
  Ander ander;
  bool herlaadt;  // A has read the board again since
  bool opnieuw;   // a redo instead of an undo
  bool mag;
};
void PrintTo(const TabGeval& g, std::ostream* os) { *os << g.naam; }
class ZetTabs : public testing::TestWithParam<TabGeval> {};

TEST_P(ZetTabs, AnUndoNeverOverwritesAnotherTabsNewerChange) {
  const TabGeval& g = GetParam();
  ZetSpel a;
  SpelOpBal b(a);
  b.StartEnBouw();
  // A's last step: 400 thin to thick; for a redo, taken back to thin first.
  a.Tik(400);
  if (g.opnieuw) a.Druk(a.Panelen().OngedaanKnop());
  b.platform.RequestReload();
  b.HerlaadEnBouw();
  switch (g.ander) {
    case Ander::ZelfdeLijn:
      // To the state that is neither where A's line stands nor where A's step would take it.
      b.Tik(400);
      if (g.opnieuw) b.Tik(400);
      break;
    case Ander::AndereLijn:
      b.Tik(401);
      break;
    case Ander::AnderSpel:
      // Puzzle 2 comes with line 400 thin, as A's redo expects it.
      ASSERT_TRUE(b.Druk(b.Panelen().MenuKnop()));
      ASSERT_TRUE(b.Druk(b.Panelen().VolgendSpelText()));
      b.HerlaadEnBouw();
      break;
  }
  const int b_lijn = a.store.Read(OpslagSpellen::StandSleutel(400));
  if (g.herlaadt) {
    a.platform.RequestReload();
    a.HerlaadEnBouw();
    EXPECT_EQ(a.KanTerug() || a.KanVooruit(), g.mag);
  }
  const BordStand a_voor = a.Bord();
  // Pressed whether or not A has drawn it unusable since: the step itself is refused.
  const scene::WidgetHandle knop = g.opnieuw ? a.Panelen().OpnieuwKnop() : a.Panelen().OngedaanKnop();
  a.platform.widgets.SetUsable(knop, true);
  a.Druk(knop);
  const int a_doel = g.opnieuw ? LijnStand::Dik : LijnStand::Dun;
  if (g.mag) {
    a.VerwachtLijn(400, a_doel);
  } else {
    EXPECT_EQ(a.store.Read(OpslagSpellen::StandSleutel(400)), b_lijn);
    EXPECT_EQ(a.Bord().SpeelWaarden, a_voor.SpeelWaarden);
    EXPECT_EQ(a.Bord().FoutTeller, a_voor.FoutTeller);
  }
}

const TabGeval kTabs[] = {
    {"SameLineBeforeTheReload", Ander::ZelfdeLijn, false, false, false},
    {"SameLineAfterTheReload", Ander::ZelfdeLijn, true, false, false},
    {"SameLineRedo", Ander::ZelfdeLijn, false, true, false},
    {"OtherPuzzleBeforeTheReload", Ander::AnderSpel, false, true, false},
    {"OtherPuzzleAfterTheReload", Ander::AnderSpel, true, true, false},
    {"OtherLineLeavesTheUndo", Ander::AndereLijn, false, false, true},
    {"OtherLineLeavesTheUndoAfterTheReload", Ander::AndereLijn, true, false, true},
};
INSTANTIATE_TEST_SUITE_P(StapGeschiedenis, ZetTabs, testing::ValuesIn(kTabs),
                         [](const testing::TestParamInfo<TabGeval>& geval) { return std::string(geval.param.naam); });

}  // namespace
