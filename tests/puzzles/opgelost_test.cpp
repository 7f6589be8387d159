// The solved marks: two stored keys of 26 puzzles each, kept by every change of puzzle.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "lib/directe_generatie.h"
#include "puzzles/opslag_spellen.h"
#include "scene/platform.h"

namespace {

// A store, a device and the progress on top of them, fresh for each test. Tests write keys
// straight into the store, and Laad then picks them up as a new start of the game would.
struct OpgelostTest : ::testing::Test {
  std::vector<int> Gemarkeerd() const {
    std::vector<int> nummers;
    // Goes one past the catalogue at both ends, so a mark that shows up under 0 or 53 is caught
    // too.
    for (int n = 0; n <= AantalPuzzels + 1; ++n) {
      if (voortgang.IsOpgelost(n)) nummers.push_back(n);
    }
    return nummers;
  }
  // Puzzle `nummer` loaded with its answer drawn.
  void LaadOpgelost(int nummer) {
    AntwoordRij antwoord{};
    SchijfRij schijven{};
    ASSERT_TRUE(SelecteerPuzzel(nummer, antwoord, schijven));
    // The number and the lines must be in the store before Laad: it finds the puzzle solved from
    // them, and no test calls MarkeerOpgelost for it.
    store.Write("NummerSpel", nummer);
    for (int n = 1; n <= AantalStrepen; ++n) store.Write(OpslagSpellen::StandSleutel(n), antwoord[n]);
    voortgang.Laad();
  }

  // Members are built in this order: the platform needs the store and the device, and the progress
  // needs the platform.
  scene::MemoryStore store;
  scene::FixedDevice device;
  scene::Platform platform{store, device};
  OpslagSpellen voortgang{platform.store, platform};
};

TEST_F(OpgelostTest, APuzzleThatLoadsSolvedIsMarkedInItsKey) {
  LaadOpgelost(1);
  LaadOpgelost(26);
  LaadOpgelost(27);
  LaadOpgelost(52);
  EXPECT_EQ(Gemarkeerd(), (std::vector<int>{1, 26, 27, 52}));
  // Puzzle 1 is bit 0 and 26 is bit 25 of the low key; 27 and 52 are the same two bits of the high
  // key.
  EXPECT_EQ(store.Read("OpgelostLaag"), 1 | 1 << 25);
  EXPECT_EQ(store.Read("OpgelostHoog"), 1 | 1 << 25);
}

TEST_F(OpgelostTest, MarkingTwiceWritesOnce) {
  store.Write("NummerSpel", 3);
  voortgang.Laad();
  voortgang.MarkeerOpgelost();
  // Clearing the key behind the program's back shows whether the second call writes: the key stays
  // 0, while the mark is still known in memory.
  store.Write("OpgelostLaag", 0);
  voortgang.MarkeerOpgelost();
  EXPECT_EQ(store.Read("OpgelostLaag"), 0);
  EXPECT_EQ(Gemarkeerd(), std::vector<int>{3});
}

TEST_F(OpgelostTest, EveryChangeOfPuzzleKeepsTheMarks) {
  using Wissel = void (OpslagSpellen::*)();
  // Puzzle 30 has neighbours on both sides in the catalogue, so one start serves all three
  // changes. Its own mark is bit 30 - 27 = 3 of the high key.
  for (const Wissel wissel : {&OpslagSpellen::HerstartSpel, &OpslagSpellen::SpelVooruit, &OpslagSpellen::SpelTerug}) {
    store.DeleteAll();
    store.Write("OpgelostLaag", 5);
    store.Write("OpgelostHoog", 1 << 3);
    store.Write("NummerSpel", 30);
    voortgang.Laad();
    store.Write(OpslagSpellen::StandSleutel(9), 1);
    (voortgang.*wissel)();
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"NummerSpel", "OpgelostHoog", "OpgelostLaag", "SchermKleur"}));
    EXPECT_EQ(store.Read("OpgelostLaag"), 5);
    EXPECT_EQ(store.Read("OpgelostHoog"), 1 << 3);
  }
}

TEST_F(OpgelostTest, AStoredNumberOutOfRangeStartsOverWithTheMarksKept) {
  // One past the highest generated puzzle, 1000000.
  store.Write("NummerSpel", 1000001);
  store.Write("OpgelostHoog", 1);
  store.Write(OpslagSpellen::StandSleutel(9), 1);
  voortgang.Laad();
  EXPECT_EQ(voortgang.Bord.SpelNummer, 1);
  EXPECT_FALSE(store.Has(OpslagSpellen::StandSleutel(9)));
  EXPECT_EQ(Gemarkeerd(), std::vector<int>{27});
}

TEST_F(OpgelostTest, GoingToAPuzzleWipesItsLinesAndTakesOnlyPuzzleNumbers) {
  store.Write("NummerSpel", 5);
  voortgang.Laad();
  voortgang.GaNaarSpel(37);
  EXPECT_EQ(store.Read("NummerSpel"), 37);
  EXPECT_TRUE(platform.ReloadRequested());
  for (const int fout : {0, 1000001, -1}) {
    // A new store and platform for each wrong number, because the fixture's platform already has a
    // reload requested by the good one.
    scene::MemoryStore leeg;
    scene::Platform p{leeg, device};
    OpslagSpellen v{p.store, p};
    leeg.Write("NummerSpel", 5);
    v.Laad();
    leeg.Write(OpslagSpellen::StandSleutel(9), 1);
    v.GaNaarSpel(fout);
    EXPECT_EQ(leeg.Read("NummerSpel"), 5) << fout;
    EXPECT_TRUE(leeg.Has(OpslagSpellen::StandSleutel(9))) << fout;
    EXPECT_FALSE(p.ReloadRequested()) << fout;
  }
}

struct BadMarks {
  int laag, hoog;
  std::vector<int> gemarkeerd;
};

// GoogleTest finds this by argument lookup and prints a failing case with it; it has to stay in
// the namespace of BadMarks.
void PrintTo(const BadMarks& g, std::ostream* os) { *os << "low " << g.laag << ", high " << g.hoog; }

// Must stand before kBadMarks, which copies it: globals of one file are initialised from top to
// bottom.
const std::vector<int> kAlle = [] {
  std::vector<int> alle;
  for (int n = 1; n <= AantalPuzzels; ++n) alle.push_back(n);
  return alle;
}();

// A negative value is no record of ours; bits past a key's 26 puzzles name no puzzle.
const BadMarks kBadMarks[] = {
    {-1, 0, {}},
    {0, -5, {}},
    {1 << 26 | 1 << 30 | 2, 0, {2}},
    {0, 1 << 26 | 1, {27}},
    {0x7fffffff, 0x7fffffff, kAlle},
};

// OpgelostTest is already a testing::Test, so just the parameter interface is added; TestWithParam
// would bring in a second Test base.
class OpgelostGeval : public OpgelostTest, public testing::WithParamInterface<BadMarks> {};

TEST_P(OpgelostGeval, BadStoredMarksLoadSanely) {
  const BadMarks& g = GetParam();
  // Puzzle 2 has no drawn lines here, so loading it adds no mark to those under test.
  store.Write("NummerSpel", 2);
  store.Write("OpgelostLaag", g.laag);
  store.Write("OpgelostHoog", g.hoog);
  voortgang.Laad();
  EXPECT_EQ(Gemarkeerd(), g.gemarkeerd);
  // The wipe leaves them as they are, and they load the same again.
  voortgang.HerstartSpel();
  EXPECT_EQ(store.Read("OpgelostLaag"), g.laag);
  EXPECT_EQ(store.Read("OpgelostHoog"), g.hoog);
  voortgang.Laad();
  EXPECT_EQ(Gemarkeerd(), g.gemarkeerd);
}

INSTANTIATE_TEST_SUITE_P(Opgelost, OpgelostGeval, testing::ValuesIn(kBadMarks));

// Two tabs on one store, each with the word as it read it, solve one puzzle each at nearly
// the same moment: both marks stay, in every key the marks are kept in.
TEST(TweeTabbladen, SolvingAtTheSameTimeKeepsBothMarks) {
  struct Geval {
    int a, b;
    const char* sleutel;
    int woord;
    int gemaakt;  // generated puzzles solved
  };
  // The word is the two bits together: 10 and 11 are bits 9 and 10, 512 + 1024 = 1536. For 60 and
  // 61, counted from 53, they are bits 7 and 8, 128 + 256 = 384.
  const Geval gevallen[] = {{10, 11, "OpgelostLaag", 1 << 9 | 1 << 10, 0},
                            {30, 31, "OpgelostHoog", 1 << 3 | 1 << 4, 0},
                            {60, 61, "GemaaktOpgelost1", 1 << 7 | 1 << 8, 2}};
  for (const Geval& g : gevallen) {
    scene::MemoryStore store;
    scene::FixedDevice device;
    DirecteGeneratie generatie;
    scene::Platform platform_a{store, device};
    scene::Platform platform_b{store, device};
    OpslagSpellen a{platform_a.store, platform_a, &generatie};
    OpslagSpellen b{platform_b.store, platform_b, &generatie};
    // Both tabs share the one stored number, so it is set just before each load; each tab then
    // goes on with the puzzle it loaded.
    store.Write("NummerSpel", g.a);
    ASSERT_TRUE(a.Laad());
    store.Write("NummerSpel", g.b);
    ASSERT_TRUE(b.Laad());
    // Each tab has read its marks: the list was open in both.
    EXPECT_EQ(a.GemaaktOpgelost() + b.GemaaktOpgelost(), 0);
    EXPECT_FALSE(a.IsOpgelost(g.b) || b.IsOpgelost(g.a));

    // When b marks, its own copy of the word still lacks a's bit. It has to join its bit to what
    // the store holds now: writing 1024 from its own copy would lose the 512 that a just wrote.
    a.MarkeerOpgelost();
    b.MarkeerOpgelost();
    EXPECT_EQ(store.Read(g.sleutel), g.woord) << g.sleutel;
    EXPECT_TRUE(b.IsOpgelost(g.a)) << "the merge shows the other tab's mark too";
    EXPECT_EQ(b.GemaaktOpgelost(), g.gemaakt) << g.sleutel;
    // A wipe in one tab must leave both marks, and a third progress that has read nothing yet
    // shows that they are in the store and not just in memory.
    a.HerstartSpel();
    scene::Platform platform_c{store, device};
    OpslagSpellen c{platform_c.store, platform_c, &generatie};
    c.Laad();
    EXPECT_TRUE(c.IsOpgelost(g.a) && c.IsOpgelost(g.b)) << g.sleutel;
  }
}

}  // namespace
