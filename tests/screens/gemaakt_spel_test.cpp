// Generated puzzles played through the whole game: loaded from the kept record or made by
// the front end's generation, waited for, failed, and the moves between them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board/gemaakte_nummers.h"
#include "generation/gemaakt.h"
#include "lib/spel_op_bal.h"
#include "puzzles/gemaakt_record.h"

namespace {

struct GemaaktSpelTest : ::testing::Test {
  void StartOp(int nummer) {
    spel.store.Write("NummerSpel", nummer);
    spel.StartEnBouw();
  }
  std::string Melding() const {
    const scene::WidgetHandle tekst = spel.platform.widgets.Find("MeldingText");
    return tekst == scene::kNoWidget ? "" : spel.platform.widgets.Text(tekst);
  }
  int KeerGevraagd(int nummer) const {
    int keer = 0;
    for (int n : spel.generatie.gevraagd) keer += n == nummer ? 1 : 0;
    return keer;
  }
  bool Bewaard(int nummer) const {
    AntwoordRij antwoord{};
    SchijfRij schijven{};
    return LeesGemaaktRecord(spel.store, nummer, antwoord, schijven);
  }
  // Every answer line drawn by taps.
  void Los() {
    for (int n = 1; n <= AantalStrepen; ++n) {
      if (spel.Bord().AntwoordWaarden[n] == 1 && spel.Bord().SpeelWaarden[n] != LijnStand::Dik) spel.Tik(n);
    }
    ASSERT_EQ(spel.Bord().FoutTeller, 0);
  }
  void OpenLijst() {
    ASSERT_TRUE(spel.Druk(spel.Panelen().MenuKnop()));
    ASSERT_TRUE(spel.Druk(spel.Panelen().LijstKnop()));
  }
  void VerwachtPuzzel(int nummer) {
    const GeneratorUitkomst verwacht = GenereerPuzzel(nummer);
    EXPECT_EQ(spel.Bord().SpelNummer, nummer);
    EXPECT_EQ(spel.Bord().AntwoordWaarden, verwacht.Antwoord);
    EXPECT_EQ(spel.Bord().SchijfWaarden, verwacht.Schijven);
    EXPECT_TRUE(spel.spel.BordNeemtTikken());
  }

  SpelOpBal spel;
};

TEST_F(GemaaktSpelTest, AStoredGeneratedNumberIsMadeKeptAndPlayed) {
  StartOp(57);
  VerwachtPuzzel(57);
  EXPECT_EQ(KeerGevraagd(57), 1);
  EXPECT_TRUE(Bewaard(57));
  EXPECT_EQ(Melding(), "");
  // A tap plays on it as on any puzzle, and its line is stored.
  spel.Tik(1);
  EXPECT_EQ(spel.store.Read(OpslagSpellen::StandSleutel(1)), 1);
}

TEST_F(GemaaktSpelTest, AKeptRecordIsPlayedWithoutAskingAgain) {
  StartOp(57);
  spel.Tik(1);
  SpelOpBal herstart;
  herstart.store = spel.store;
  herstart.StartEnBouw();
  EXPECT_EQ(herstart.Bord().AntwoordWaarden, spel.Bord().AntwoordWaarden);
  EXPECT_EQ(herstart.Bord().SpeelWaarden[1], 1);
  for (int n : herstart.generatie.gevraagd) EXPECT_NE(n, 57);
}

TEST_F(GemaaktSpelTest, ADamagedKeptRecordIsMadeAgain) {
  StartOp(57);
  SpelOpBal herstart;
  herstart.store = spel.store;
  herstart.store.Write("GemaaktRecord3", herstart.store.Read("GemaaktRecord3") ^ 1);
  herstart.StartEnBouw();
  EXPECT_EQ(herstart.generatie.gevraagd.front(), 57);
  EXPECT_EQ(herstart.Bord().AntwoordWaarden, spel.Bord().AntwoordWaarden);
}

TEST_F(GemaaktSpelTest, WhileTheRecordIsMadeTheSceneSaysSoAndBuildsNothing) {
  spel.generatie.gedrag = DirecteGeneratie::Gedrag::Vasthouden;
  StartOp(60);
  EXPECT_FALSE(spel.spel.BordNeemtTikken());
  EXPECT_EQ(Melding(), "Making puzzle 60\u2026");
  EXPECT_FALSE(spel.platform.widgets.Visible(spel.Panelen().HintKnop()));
  // Nothing moves while it waits, so the page asks for no frames.
  EXPECT_TRUE(std::isinf(spel.platform.NextFrameIn()));

  spel.generatie.BeantwoordVastgehouden();
  spel.HerlaadEnBouw();
  VerwachtPuzzel(60);
  EXPECT_EQ(Melding(), "");
}

TEST_F(GemaaktSpelTest, AFailedGenerationSaysSoAndGoesBackToTheCatalogue) {
  spel.generatie.gedrag = DirecteGeneratie::Gedrag::Falen;
  StartOp(60);
  spel.HerlaadEnBouw();
  EXPECT_EQ(spel.Bord().SpelNummer, AantalPuzzels);
  EXPECT_EQ(spel.store.Read("NummerSpel"), AantalPuzzels);
  EXPECT_TRUE(spel.spel.BordNeemtTikken());
  EXPECT_EQ(Melding(), "This device could not make the puzzle. Back to puzzle 52.");
  // Said once: the next scene no longer does.
  spel.Voortgang().HerstartSpel();
  spel.HerlaadEnBouw();
  EXPECT_EQ(Melding(), "");
}

// Tab A waits for puzzle 60 while tab B makes it, plays a line and perhaps goes on to puzzle
// 9 from the list; B's store reaches A (which may or may not have followed it yet, as a tab in
// the background has not), and only then does A's own late answer come. The answer is no
// longer A's to act on: whatever it says, both tabs stay where B is, with B's lines.
TEST_F(GemaaktSpelTest, ALateAnswerForAPuzzleNoLongerWaitedForChangesNothing) {
  struct Geval {
    bool verder;  // B goes on to puzzle 9
    bool gevolgd;  // A has loaded B's store before its answer comes
    bool gelukt;  // A's late answer is the record, or the failure
  };
  for (int i = 0; i < 8; ++i) {
    const Geval g{(i & 1) != 0, (i & 2) != 0, (i & 4) != 0};
    SCOPED_TRACE(std::string(g.verder ? "on to 9, " : "on 60, ") + (g.gevolgd ? "followed, " : "not followed yet, ") +
                 (g.gelukt ? "late record" : "late failure"));
    SpelOpBal a;
    a.store.Write("SchermKleur", 3);
    a.store.Write("NummerSpel", 60);
    a.generatie.gedrag = DirecteGeneratie::Gedrag::Vasthouden;
    a.StartEnBouw();
    ASSERT_FALSE(a.spel.BordNeemtTikken());

    SpelOpBal b;
    b.store = a.store;
    b.StartEnBouw();
    ASSERT_TRUE(b.spel.BordNeemtTikken());
    if (g.verder) {
      b.Druk(b.Panelen().MenuKnop());
      b.Druk(b.Panelen().LijstKnop());
      ASSERT_TRUE(b.Druk(b.Panelen().SpelLijstNummers()[9]));
      b.HerlaadEnBouw();
    }
    b.Tik(1);
    b.Tik(2);
    b.Tik(2);
    const int nummer = g.verder ? 9 : 60;
    ASSERT_EQ(b.Bord().SpelNummer, nummer);

    a.store = b.store;
    if (g.gevolgd) {
      a.platform.RequestReload();
      a.HerlaadEnBouw();
      ASSERT_EQ(a.Bord().SpelNummer, nummer);
    }
    g.gelukt ? a.generatie.BeantwoordVastgehouden() : a.generatie.LaatVastgehoudenMislukken();
    a.HerlaadEnBouw();

    EXPECT_EQ(a.store.Read("NummerSpel"), nummer);
    EXPECT_EQ(a.Bord().SpelNummer, nummer);
    EXPECT_EQ(a.store.Read(OpslagSpellen::StandSleutel(1)), 1);
    EXPECT_EQ(a.store.Read(OpslagSpellen::StandSleutel(2)), 2);
    EXPECT_EQ(a.Bord().SpeelWaarden[2], 2);
    EXPECT_EQ(a.store.Has(sleutel::GemaaktNummer), !g.verder) << "only the puzzle played keeps a record";
    EXPECT_TRUE(a.spel.BordNeemtTikken());
    const scene::WidgetHandle melding = a.platform.widgets.Find("MeldingText");
    EXPECT_TRUE(melding == scene::kNoWidget || a.platform.widgets.Text(melding).empty());
  }
}

// A reload that still finds the puzzle unmade waits on for it, and its failure still goes back.
TEST_F(GemaaktSpelTest, AReloadWhileThePuzzleIsStillBeingMadeWaitsOnForIt) {
  spel.generatie.gedrag = DirecteGeneratie::Gedrag::Vasthouden;
  StartOp(60);
  spel.platform.RequestReload();
  spel.HerlaadEnBouw();
  EXPECT_EQ(Melding(), "Making puzzle 60\u2026");
  spel.generatie.LaatVastgehoudenMislukken();
  spel.HerlaadEnBouw();
  EXPECT_EQ(spel.store.Read("NummerSpel"), AantalPuzzels);
  EXPECT_EQ(Melding(), "This device could not make the puzzle. Back to puzzle 52.");
}

// Going back to puzzle 52 after a failure is a move like next: the steps taken on 52 before
// another tab moved the store on are gone with its lines.
TEST_F(GemaaktSpelTest, AFailureBackToPuzzle52LeavesNoStepsToTakeBack) {
  spel.store.Write("SchermKleur", 3);
  StartOp(AantalPuzzels);
  spel.Tik(1);
  ASSERT_TRUE(spel.Voortgang().Geschiedenis.KanTerug());
  spel.generatie.gedrag = DirecteGeneratie::Gedrag::Vasthouden;
  spel.store.Write("NummerSpel", 60);
  spel.platform.RequestReload();
  spel.HerlaadEnBouw();
  spel.generatie.LaatVastgehoudenMislukken();
  spel.HerlaadEnBouw();
  ASSERT_EQ(spel.Bord().SpelNummer, AantalPuzzels);
  EXPECT_EQ(spel.Bord().SpeelWaarden[1], LijnStand::Dun);
  EXPECT_FALSE(spel.Voortgang().Geschiedenis.KanTerug());
}

TEST_F(GemaaktSpelTest, NextAndPreviousRunOnThroughTheGeneratedPuzzles) {
  struct Geval {
    int van;
    bool vooruit;
    int naar;
  };
  const Geval gevallen[] = {{52, true, 1}, {53, false, 52}, {53, true, 54}, {58, false, 57},
                            {HoogsteGemaaktePuzzel, true, 1}, {1, false, 52}};
  for (const Geval& g : gevallen) {
    SpelOpBal s;
    s.generatie.gedrag = DirecteGeneratie::Gedrag::Vasthouden;
    s.store.Write("NummerSpel", g.van);
    s.Start();
    g.vooruit ? s.Voortgang().SpelVooruit() : s.Voortgang().SpelTerug();
    EXPECT_EQ(s.store.Read("NummerSpel"), g.naar) << g.van << (g.vooruit ? " next" : " previous");
  }
}

TEST_F(GemaaktSpelTest, NextPlaysTheRecordMadeAheadAndRestartKeepsIt) {
  StartOp(57);
  EXPECT_EQ(KeerGevraagd(58), 1);
  spel.Voortgang().SpelVooruit();
  spel.HerlaadEnBouw();
  VerwachtPuzzel(58);
  EXPECT_EQ(KeerGevraagd(58), 1);
  // Next kept only the new puzzle's record; a restart keeps it.
  EXPECT_FALSE(Bewaard(57));
  EXPECT_TRUE(Bewaard(58));
  spel.Tik(1);
  spel.Voortgang().HerstartSpel();
  spel.HerlaadEnBouw();
  VerwachtPuzzel(58);
  EXPECT_EQ(KeerGevraagd(58), 1);
  EXPECT_EQ(spel.Bord().SpeelWaarden[1], 0);
}

}  // namespace

namespace {

TEST_F(GemaaktSpelTest, TheListLeadsOnToTheHighestGeneratedPuzzleReachedAndCountsTheSolvedOnes) {
  const auto meer = [this] {
    spel.Druk(spel.Panelen().MenuKnop());
    spel.Druk(spel.Panelen().LijstKnop());
    return spel.platform.widgets.Text(spel.Panelen().SpelLijstMeer());
  };
  // A colour stored: a later start, with no explanation over the menu.
  spel.store.Write("SchermKleur", 3);
  StartOp(5);
  EXPECT_EQ(meer(), "MORE PUZZLES: 53\nsolved: 0");
  spel.Druk(spel.Panelen().SpelLijstMeer());
  spel.HerlaadEnBouw();
  EXPECT_EQ(spel.Bord().SpelNummer, 53);

  // Solved, then loaded solved again by a reload: counted once.
  Los();
  spel.platform.RequestReload();
  spel.HerlaadEnBouw();
  spel.Voortgang().SpelVooruit();
  spel.HerlaadEnBouw();
  spel.Voortgang().GaNaarSpel(7);
  spel.HerlaadEnBouw();
  EXPECT_EQ(meer(), "MORE PUZZLES: 54\nsolved: 1");
  spel.Druk(spel.Panelen().SpelLijstMeer());
  spel.HerlaadEnBouw();
  EXPECT_EQ(spel.Bord().SpelNummer, 54);
}

TEST_F(GemaaktSpelTest, AGeneratedPuzzleSolvedAgainAfterAnotherCountsOnceAndTheMarksOutliveEveryChange) {
  spel.store.Write("SchermKleur", 3);
  StartOp(60);
  Los();
  spel.Voortgang().SpelVooruit();
  spel.HerlaadEnBouw();
  ASSERT_EQ(spel.Bord().SpelNummer, 61);
  Los();
  spel.Voortgang().SpelTerug();
  spel.HerlaadEnBouw();
  ASSERT_EQ(spel.Bord().SpelNummer, 60);
  ASSERT_NE(spel.Bord().FoutTeller, 0) << "back on a clean board";
  Los();
  EXPECT_EQ(spel.Voortgang().GemaaktOpgelost(), 2);

  spel.Voortgang().HerstartSpel();
  spel.HerlaadEnBouw();
  OpenLijst();
  ASSERT_TRUE(spel.Druk(spel.Panelen().SpelLijstNummers()[7]));
  spel.HerlaadEnBouw();
  // A reload of the page: a new game on the same store.
  SpelOpBal herladen;
  herladen.store = spel.store;
  herladen.StartEnBouw();
  for (const int nummer : {59, 60, 61, 62}) {
    EXPECT_EQ(herladen.Voortgang().IsOpgelost(nummer), nummer == 60 || nummer == 61) << nummer;
  }
  EXPECT_EQ(herladen.Voortgang().GemaaktOpgelost(), 2);
  EXPECT_EQ(herladen.store.Read("GemaaktOpgelost1"), 1 << 7 | 1 << 8);
  EXPECT_FALSE(herladen.store.Has("GemaaktOpgelost"));
  EXPECT_FALSE(herladen.store.Has("GemaaktGeteld"));
}

TEST_F(GemaaktSpelTest, OnceAGeneratedPuzzleIsReachedTheListAlsoOffersTheNextNewOne) {
  struct Geval {
    int hoogste;  // "GemaaktHoogste" as stored; 0: none reached
    const char* meer;
    const char* nieuw;  // "": not shown
  };
  const Geval gevallen[] = {
      {0, "MORE PUZZLES: 53\nsolved: 0", ""},
      {53, "MORE PUZZLES: 53\nsolved: 0", "NEW PUZZLE: 54"},
      {999999, "MORE PUZZLES: 999999\nsolved: 0", "NEW PUZZLE: 1000000"},
      {HoogsteGemaaktePuzzel, "MORE PUZZLES: 1000000\nsolved: 0", ""},
  };
  for (const Geval& g : gevallen) {
    SpelOpBal s;
    s.store.Write("SchermKleur", 3);
    s.store.Write("GemaaktHoogste", g.hoogste);
    s.store.Write("NummerSpel", 5);
    s.StartEnBouw();
    s.Druk(s.Panelen().MenuKnop());
    s.Druk(s.Panelen().LijstKnop());
    const scene::Widgets& w = s.platform.widgets;
    EXPECT_EQ(w.Text(s.Panelen().SpelLijstMeer()), g.meer) << g.hoogste;
    const scene::WidgetHandle nieuw = s.Panelen().SpelLijstNieuw();
    EXPECT_EQ(w.Visible(nieuw) ? w.Text(nieuw) : "", g.nieuw) << g.hoogste;
  }

  // Reached by play, and the new one goes there.
  spel.store.Write("SchermKleur", 3);
  StartOp(60);
  OpenLijst();
  EXPECT_EQ(spel.platform.widgets.Text(spel.Panelen().SpelLijstNieuw()), "NEW PUZZLE: 61");
  ASSERT_TRUE(spel.Druk(spel.Panelen().SpelLijstNieuw()));
  spel.HerlaadEnBouw();
  VerwachtPuzzel(61);
  OpenLijst();
  EXPECT_EQ(spel.platform.widgets.Text(spel.Panelen().SpelLijstMeer()), "MORE PUZZLES: 61\nsolved: 0");
  EXPECT_EQ(spel.platform.widgets.Text(spel.Panelen().SpelLijstNieuw()), "NEW PUZZLE: 62");
}

}  // namespace
