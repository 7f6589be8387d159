/*
 * Checks how a saved game is read back from the store, how the error counters follow from it, and
 * what a restart or a move to another puzzle leaves behind. Most tests share one fixture: they
 * write keys into an in-memory store, call Laad, then read the board and the store. A change made
 * straight in the store does not touch the board, so a test loads again before it looks there. The
 * last test runs a whole game instead, to see that the pieces on screen follow the reload.
 */
#include "puzzles/opslag_spellen.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "lib/spel_op_bal.h"

namespace {

// The load and the navigation need only a store and a platform, no board.
struct OpslagTest : ::testing::Test {
  void Laad() { voortgang.Laad(); }
  // The first answer line and the first other line of the loaded puzzle.
  int Antwoordlijn(int hoeveelste = 0) const {
    for (int n = 1; n <= 810; ++n) {
      // The countdown runs only on answer lines, because && stops at the first false test. With
      // hoeveelste 1 the first answer line brings it to 0 and the second is returned.
      if (voortgang.Bord.AntwoordWaarden[n] == 1 && hoeveelste-- == 0) return n;
    }
    // Lines count from 1, so 0 can mean that there is no such line.
    return 0;
  }
  int AndereLijn() const {
    for (int n = 1; n <= 810; ++n) {
      if (voortgang.Bord.AntwoordWaarden[n] != 1) return n;
    }
    return 0;
  }
  void Stand(int lijn, int stand) { store.Write(OpslagSpellen::StandSleutel(lijn), stand); }

  // The order of these members matters: they are built from top to bottom, and platform needs
  // store and device, as voortgang needs platform.
  scene::MemoryStore store;
  scene::FixedDevice device;
  scene::Platform platform{store, device};
  OpslagSpellen voortgang{platform.store, platform};
};

TEST_F(OpslagTest, LineKeysAreTheWordAndTheNumber) {
  EXPECT_EQ(OpslagSpellen::StandSleutel(1), "StandStatus1");
  EXPECT_EQ(OpslagSpellen::StandSleutel(810), "StandStatus810");
}

TEST_F(OpslagTest, AFirstStartLoadsPuzzleOneUntouched) {
  Laad();
  EXPECT_EQ(store.Read("NummerSpel"), 1);
  EXPECT_EQ(voortgang.Bord.SpelNummer, 1);
  AntwoordRij antwoord{};
  SchijfRij schijven{};
  ASSERT_TRUE(SelecteerPuzzel(1, antwoord, schijven));
  EXPECT_EQ(voortgang.Bord.AntwoordWaarden, antwoord);
  EXPECT_EQ(voortgang.Bord.SchijfWaarden, schijven);
  int lijnen = 0;
  // Starts at 0, unlike the other loops: the slot that belongs to no line must be zero too.
  for (int n = 0; n <= 810; ++n) {
    EXPECT_EQ(voortgang.Bord.SpeelWaarden[n], 0) << n;
    lijnen += antwoord[n] == 1 ? 1 : 0;
  }
  // Without this an empty answer would let the counter checks below pass on zeros.
  EXPECT_GT(lijnen, 0);
  // With every line thin, each answer line is still missing and counts as one error.
  EXPECT_EQ(voortgang.Bord.BasisFoutTeller, lijnen);
  EXPECT_EQ(voortgang.Bord.FoutTeller, lijnen);
}

TEST_F(OpslagTest, StoredPuzzleNumbersOutsideTheRangeStartAtOne) {
  struct Geval {
    int opgeslagen;  // 0 also stands for a missing key
    int nummer;
    bool eigen;  // the stored lines are this puzzle's
  };
  // None stored, or below 1, is a first start: puzzle 1 with the lines as stored. A number
  // above ours is damage.
  const Geval gevallen[] = {{0, 1, true},   {-4, 1, true},   {INT_MIN, 1, true},     {1, 1, true},
                            {30, 30, true}, {52, 52, true}, {1000001, 1, false}, {2000000000, 1, false}};
  for (const Geval& g : gevallen) {
    store.DeleteAll();
    if (g.opgeslagen != 0) store.Write("NummerSpel", g.opgeslagen);
    store.Write("SchermKleur", 4);
    Stand(5, 1);
    Laad();
    EXPECT_EQ(voortgang.Bord.SpelNummer, g.nummer) << g.opgeslagen;
    EXPECT_EQ(store.Read("NummerSpel"), g.nummer) << g.opgeslagen;
    EXPECT_EQ(store.Read("SchermKleur"), 4) << g.opgeslagen;
    // Another puzzle's lines never show on the one loaded instead: they are wiped, as a
    // restart wipes them.
    EXPECT_EQ(voortgang.Bord.SpeelWaarden[5], g.eigen ? 1 : 0) << g.opgeslagen;
    // The key itself must be gone; a value merely ignored at this load could turn up at a later
    // one.
    EXPECT_EQ(store.Has(OpslagSpellen::StandSleutel(5)), g.eigen) << g.opgeslagen;
    AntwoordRij antwoord{};
    SchijfRij schijven{};
    SelecteerPuzzel(g.nummer, antwoord, schijven);
    EXPECT_EQ(voortgang.Bord.SchijfWaarden, schijven) << g.opgeslagen;
  }
}

TEST_F(OpslagTest, StoredLineValuesOutsideTheThreeStatesLoadThin) {
  struct Geval {
    int opgeslagen;
    int stand;
  };
  const Geval gevallen[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 0}, {99, 0}};
  // This first load only brings in the answer, which AndereLijn needs to pick a line.
  Laad();
  const int lijn = AndereLijn();
  for (const Geval& g : gevallen) {
    Stand(lijn, g.opgeslagen);
    Laad();
    EXPECT_EQ(voortgang.Bord.SpeelWaarden[lijn], g.stand) << g.opgeslagen;
    // The line is not part of the answer, so thick adds one error. A bullet adds none, nor does a
    // stored 3 or 99, which loads as thin.
    EXPECT_EQ(voortgang.Bord.FoutTeller, voortgang.Bord.BasisFoutTeller + (g.stand == 1 ? 1 : 0)) << g.opgeslagen;
  }
}

TEST_F(OpslagTest, TheCountersFollowTheThickLines) {
  Laad();
  const int basis = voortgang.Bord.BasisFoutTeller;
  const int a1 = Antwoordlijn(0);
  const int a2 = Antwoordlijn(1);
  const int ander = AndereLijn();
  // A missing second answer line would give 0, and the cases would then write a key for a line
  // that does not exist.
  ASSERT_NE(a2, 0);
  struct Geval {
    std::vector<std::pair<int, int>> standen;
    int fouten;
  };
  // Each thick answer line takes one error away and each other thick line adds one. The last case
  // has two of the first and one of the second: basis - 2 + 1 = basis - 1.
  const Geval gevallen[] = {
      {{}, basis},
      {{{a1, 1}}, basis - 1},
      {{{a1, 2}}, basis},  // a bullet on an answer line is as wrong as a thin one
      {{{ander, 1}}, basis + 1},
      {{{ander, 2}}, basis},
      {{{a1, 1}, {a2, 1}, {ander, 1}}, basis - 1},
  };
  for (const Geval& g : gevallen) {
    // Lines set by the case before would otherwise still count in this one.
    store.DeleteAll();
    store.Write("NummerSpel", 1);
    for (const auto& [lijn, stand] : g.standen) Stand(lijn, stand);
    Laad();
    EXPECT_EQ(voortgang.Bord.FoutTeller, g.fouten) << g.standen.size() << " lines set";
    EXPECT_EQ(voortgang.Bord.BasisFoutTeller, basis);
  }
}

TEST_F(OpslagTest, TheAnswerDrawnIsSolvedWhateverBulletsLie) {
  Laad();
  const AntwoordRij antwoord = voortgang.Bord.AntwoordWaarden;
  // Lines outside the answer get a bullet when odd and stay thin when even: 7 % 2 * 2 is 2, 8 % 2
  // * 2 is 0.
  for (int n = 1; n <= 810; ++n) Stand(n, antwoord[n] == 1 ? 1 : n % 2 * 2);
  Laad();
  EXPECT_EQ(voortgang.Bord.FoutTeller, 0);
}

TEST_F(OpslagTest, NextAndPreviousWrapAround) {
  struct Geval {
    int van;
    void (OpslagSpellen::*wissel)();
    int naar;
  };
  const Geval gevallen[] = {{52, &OpslagSpellen::SpelVooruit, 1}, {1, &OpslagSpellen::SpelTerug, 52},
                            {30, &OpslagSpellen::SpelVooruit, 31}, {30, &OpslagSpellen::SpelTerug, 29}};
  for (const Geval& g : gevallen) {
    store.DeleteAll();
    store.Write("NummerSpel", g.van);
    Laad();
    (voortgang.*g.wissel)();
    EXPECT_EQ(voortgang.Bord.SpelNummer, g.naar) << g.van;
    EXPECT_EQ(store.Read("NummerSpel"), g.naar) << g.van;
    EXPECT_TRUE(platform.ReloadRequested());
  }
}

TEST_F(OpslagTest, ChangingPuzzleKeepsOnlyTheNumberAndTheColour) {
  for (auto wissel : {&OpslagSpellen::HerstartSpel, &OpslagSpellen::SpelVooruit, &OpslagSpellen::SpelTerug}) {
    store.DeleteAll();
    store.Write("NummerSpel", 30);
    store.Write("SchermKleur", 4);
    Laad();
    // Written after the load, so the board in memory still has both lines thin. The wipe must
    // remove their keys all the same.
    Stand(5, 1);
    Stand(700, 2);
    store.Write("IetsAnders", 9);
    (voortgang.*wissel)();
    // A name the game never writes is not the game's to delete, as in the browser.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"IetsAnders", "NummerSpel", "SchermKleur"}));
    EXPECT_EQ(store.Read("SchermKleur"), 4);
  }
}

TEST_F(OpslagTest, RestartTakesThePuzzleFromTheStore) {
  store.Write("NummerSpel", 30);
  Laad();
  // Changed in memory only: a restart that went by the board would end on 7 instead of 30.
  voortgang.Bord.SpelNummer = 7;
  voortgang.HerstartSpel();
  EXPECT_EQ(voortgang.Bord.SpelNummer, 30);
  EXPECT_EQ(store.Read("NummerSpel"), 30);
  // The reload waits for the next frame; nothing was torn down inside the button's call.
  EXPECT_TRUE(platform.ReloadRequested());
}

TEST(HerstartSpel, AHalfDrawnPuzzleComesBackUntouched) {
  SpelOpBal spel;
  spel.store.Write("NummerSpel", 30);
  spel.store.Write("SchermKleur", 2);
  spel.StartEnBouw();
  for (const int lijn : {3, 40, 41, 500}) spel.Tik(lijn);
  spel.Tik(40);
  spel.Voortgang().HerstartSpel();
  // HerstartSpel only asks for the reload; this step carries it out and builds the scene again.
  spel.HerlaadEnBouw();
  EXPECT_EQ(spel.Bord().SpelNummer, 30);
  // Equal counters alone prove little, since a thick answer line and another thick line cancel
  // out. Hence the check of each line below.
  EXPECT_EQ(spel.Bord().FoutTeller, spel.Bord().BasisFoutTeller);
  for (int n = 1; n <= 810; ++n) {
    EXPECT_EQ(spel.Bord().SpeelWaarden[n], 0) << n;
    // Of a line's three pieces, only the one for the thin state may show.
    EXPECT_TRUE(spel.Zichtbaar(spel.Stuk(n, 0))) << n;
    EXPECT_FALSE(spel.Zichtbaar(spel.Stuk(n, 1))) << n;
    EXPECT_FALSE(spel.Zichtbaar(spel.Stuk(n, 2))) << n;
  }
}

}  // namespace
