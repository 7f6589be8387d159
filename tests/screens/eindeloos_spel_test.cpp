// Generated puzzles played through the whole game: loaded from the kept record or made by
// the front end's generation, waited for, failed, and the moves between them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board/eindeloze_nummers.h"
#include "generation/eindeloos.h"
#include "lib/spel_op_bal.h"
#include "puzzles/gemaakt_record.h"

namespace {

// Each test gets a fresh game with its own store, generation stub and platform. A test writes the
// puzzle number to the store, starts the game, and acts through taps, buttons or the moves. A move
// only takes effect on the board after HerlaadEnBouw, so board checks come after that call.
struct EindeloosSpelTest : ::testing::Test {
  void StartOp(int nummer) {
    // Written before the start, because the game reads from the store which puzzle to load.
    spel.store.Write("NummerSpel", nummer);
    spel.StartEnBouw();
  }
  std::string Melding() const {
    // No message widget and an empty message both come back as "", so a check against "" accepts
    // either.
    const scene::WidgetHandle tekst = spel.platform.widgets.Find("MeldingText");
    return tekst == scene::kNoWidget ? "" : spel.platform.widgets.Text(tekst);
  }
  int KeerGevraagd(int nummer) const {
    int keer = 0;
    for (int n : spel.generatie.gevraagd) keer += n == nummer ? 1 : 0;
    return keer;
  }
  // The arrays only receive what is read and are then dropped; what counts is whether a record for
  // this very number can be read back.
  bool Bewaard(int nummer) const {
    AntwoordRij antwoord{};
    SchijfRij schijven{};
    return LeesGemaaktRecord(spel.store, nummer, antwoord, schijven);
  }
  void VerwachtPuzzel(int nummer) {
    // Generated afresh here, so the comparison holds only as long as the same number gives the
    // same puzzle every time.
    const GeneratorUitkomst verwacht = GenereerPuzzel(nummer);
    EXPECT_EQ(spel.Bord().SpelNummer, nummer);
    EXPECT_EQ(spel.Bord().AntwoordWaarden, verwacht.Antwoord);
    EXPECT_EQ(spel.Bord().SchijfWaarden, verwacht.Schijven);
    EXPECT_TRUE(spel.Opzet().BouwKlaar);
  }

  SpelOpBal spel;
};

TEST_F(EindeloosSpelTest, AStoredGeneratedNumberIsMadeKeptAndPlayed) {
  StartOp(57);
  VerwachtPuzzel(57);
  EXPECT_EQ(KeerGevraagd(57), 1);
  EXPECT_TRUE(Bewaard(57));
  EXPECT_EQ(Melding(), "");
  // A tap plays on it as on any puzzle, and its line is stored.
  spel.Tik(1);
  EXPECT_EQ(spel.store.Read(OpslagSpellen::StandSleutel(1)), 1);
}

TEST_F(EindeloosSpelTest, AKeptRecordIsPlayedWithoutAskingAgain) {
  StartOp(57);
  spel.Tik(1);
  SpelOpBal herstart;
  // Only the store carries over; the list of requests starts empty, so it shows what the second
  // game asked for itself.
  herstart.store = spel.store;
  herstart.StartEnBouw();
  EXPECT_EQ(herstart.Bord().AntwoordWaarden, spel.Bord().AntwoordWaarden);
  EXPECT_EQ(herstart.Bord().SpeelWaarden[1], 1);
  // Other numbers may appear, since the next puzzle is made ahead; only 57 must be absent.
  for (int n : herstart.generatie.gevraagd) EXPECT_NE(n, 57);
}

TEST_F(EindeloosSpelTest, ADamagedKeptRecordIsMadeAgain) {
  StartOp(57);
  SpelOpBal herstart;
  herstart.store = spel.store;
  // Flipping the lowest bit changes the stored value whatever it was.
  herstart.store.Write("GemaaktRecord3", herstart.store.Read("GemaaktRecord3") ^ 1);
  herstart.StartEnBouw();
  // The damaged puzzle is asked for first, before any made ahead.
  EXPECT_EQ(herstart.generatie.gevraagd.front(), 57);
  EXPECT_EQ(herstart.Bord().AntwoordWaarden, spel.Bord().AntwoordWaarden);
}

TEST_F(EindeloosSpelTest, WhileTheRecordIsMadeTheSceneSaysSoAndBuildsNothing) {
  spel.generatie.gedrag = DirecteGeneratie::Gedrag::Vasthouden;
  StartOp(60);
  EXPECT_FALSE(spel.Opzet().BouwKlaar);
  EXPECT_EQ(Melding(), "Making puzzle 60\u2026");
  EXPECT_FALSE(spel.platform.widgets.Visible(spel.Opzet().HintKnop));
  // Nothing moves while it waits, so the page asks for no frames.
  EXPECT_TRUE(std::isinf(spel.platform.NextFrameIn()));

  // The answer alone does not build the board; the reload after it does.
  spel.generatie.BeantwoordVastgehouden();
  spel.HerlaadEnBouw();
  VerwachtPuzzel(60);
  EXPECT_EQ(Melding(), "");
}

TEST_F(EindeloosSpelTest, AFailedGenerationSaysSoAndGoesBackToTheCatalogue) {
  spel.generatie.gedrag = DirecteGeneratie::Gedrag::Falen;
  StartOp(60);
  spel.HerlaadEnBouw();
  EXPECT_EQ(spel.Bord().SpelNummer, AantalPuzzels);
  EXPECT_EQ(spel.store.Read("NummerSpel"), AantalPuzzels);
  EXPECT_TRUE(spel.Opzet().BouwKlaar);
  EXPECT_EQ(Melding(), "This device could not make the puzzle. Back to puzzle 52.");
  // Said once: the next scene no longer does.
  spel.Voortgang().HerstartSpel();
  spel.HerlaadEnBouw();
  EXPECT_EQ(Melding(), "");
}

TEST_F(EindeloosSpelTest, NextAndPreviousRunOnThroughTheGeneratedPuzzles) {
  struct Geval {
    int van;
    bool vooruit;
    int naar;
  };
  // Next from 52 wraps to 1 and previous from 1 to 52, so neither move enters the generated
  // puzzles from the catalogue. From 53 on they step by one, previous from 53 returns to 52, and
  // next from the highest wraps to 1.
  const Geval gevallen[] = {{52, true, 1}, {53, false, 52}, {53, true, 54}, {58, false, 57},
                            {HoogsteEindelozePuzzel, true, 1}, {1, false, 52}};
  for (const Geval& g : gevallen) {
    SpelOpBal s;
    // Answers are held back, so no case has to wait for a puzzle to be made; the move's target is
    // read from the store without a reload.
    s.generatie.gedrag = DirecteGeneratie::Gedrag::Vasthouden;
    s.store.Write("NummerSpel", g.van);
    s.Start();
    g.vooruit ? s.Voortgang().SpelVooruit() : s.Voortgang().SpelTerug();
    EXPECT_EQ(s.store.Read("NummerSpel"), g.naar) << g.van << (g.vooruit ? " next" : " previous");
  }
}

TEST_F(EindeloosSpelTest, NextPlaysTheRecordMadeAheadAndRestartKeepsIt) {
  StartOp(57);
  // Playing 57 already asked for 58. The count is still 1 after the move, so next used that record
  // instead of asking again.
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
  // The restart cleared the line tapped above while the record stayed.
  EXPECT_EQ(spel.Bord().SpeelWaarden[1], 0);
}

}  // namespace

namespace {

TEST_F(EindeloosSpelTest, TheListLeadsOnToTheHighestGeneratedPuzzleReachedAndCountsTheSolvedOnes) {
  // Leaves the list open, so the caller can press the same entry straight afterwards.
  const auto meer = [this] {
    spel.Druk(spel.Opzet().MenuKnop);
    spel.Druk(spel.Opzet().LijstKnop);
    return spel.platform.widgets.Text(spel.Opzet().SpelLijstMeer);
  };
  // A colour stored: a later start, with no explanation over the menu.
  spel.store.Write("SchermKleur", 3);
  StartOp(5);
  EXPECT_EQ(meer(), "MORE PUZZLES: 53\nsolved: 0");
  spel.Druk(spel.Opzet().SpelLijstMeer);
  spel.HerlaadEnBouw();
  EXPECT_EQ(spel.Bord().SpelNummer, 53);

  // Solved, then loaded solved again by a reload: counted once.
  for (int n = 1; n <= AantalStrepen; ++n) {
    // On an untouched board one tap takes a line from 0 to 1, so tapping just the answer lines
    // solves it.
    if (spel.Bord().AntwoordWaarden[n] == 1) spel.Tik(n);
  }
  ASSERT_EQ(spel.Bord().FoutTeller, 0);
  spel.platform.RequestReload();
  spel.HerlaadEnBouw();
  spel.Voortgang().SpelVooruit();
  spel.HerlaadEnBouw();
  // Back to a catalogue puzzle, so the 54 in the list comes from the highest one reached, not from
  // the one being played.
  spel.Voortgang().GaNaarSpel(7);
  spel.HerlaadEnBouw();
  EXPECT_EQ(meer(), "MORE PUZZLES: 54\nsolved: 1");
  spel.Druk(spel.Opzet().SpelLijstMeer);
  spel.HerlaadEnBouw();
  EXPECT_EQ(spel.Bord().SpelNummer, 54);
}

}  // namespace
