/*
 * Checks puzzle generation from the bottom up: a seeded random stream drives the growth of a loop
 * of an asked length, number mixes are held to bounds, and a profile passes such wishes to
 * Genereer. Records made from catalogue profiles are compared with the shipped ones, so an extra
 * or reordered draw that changes a puzzle surfaces here as a mismatch. The later tests follow the
 * hint chain of shipped records and check the difficulty that comes out of it.
 */
#include "generation/generator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "generation/lus_groei.h"
#include "generation/profiel.h"
#include "generation/toeval.h"
#include "hints/hint_keten.h"
#include "lib/catalogus_profielen.h"
#include "lib/controleur.h"

namespace {

TEST(Toeval, TheSameSeedGivesTheSameDrawsOnEveryMachine) {
  // Pinned: a change here changes every generated record.
  Toeval t(1);
  EXPECT_EQ(t.Volgende(), 0xb3f2af6d0fc710c5ULL);
  EXPECT_EQ(t.Volgende(), 0x853b559647364ceaULL);
  EXPECT_EQ(t.Volgende(), 0x92f89756082a4514ULL);
  Toeval u(1);
  EXPECT_EQ(u.Onder(1000), 557);
  EXPECT_EQ(u.Onder(1000), 522);
}

// Two streams start from the same seed. Deriving a child must cost the parent one draw, however
// much the child is used afterwards: after 100 draws on the child, one draw on b brings it level
// with a again.
TEST(Toeval, ADerivedStreamLeavesItsParentOnOneDrawOnly) {
  Toeval a(42);
  Toeval b(42);
  Toeval kind = a.Afgeleid();
  for (int i = 0; i < 100; ++i) kind.Volgende();
  b.Volgende();
  EXPECT_EQ(a.Volgende(), b.Volgende());
}

struct VormGeval {
  LusVorm Vorm;
  // The expected loop lengths, in the order LusLengtes reports them.
  std::vector<int> Lussen;
  std::vector<std::uint64_t> Zaden{1, 2, 3};
};

class GroeiGeval : public testing::TestWithParam<VormGeval> {};

TEST_P(GroeiGeval, TheAnswerIsExactlyTheLoopsAskedFor) {
  const VormGeval& g = GetParam();
  for (std::uint64_t zaad : g.Zaden) {
    Toeval toeval(zaad);
    AntwoordRij antwoord{};
    ASSERT_TRUE(GroeiLus(g.Vorm, toeval, antwoord)) << zaad;
    // Lines are numbered from 1, so entry 0 belongs to no line and has to stay clear.
    EXPECT_EQ(antwoord[0], 0);
    EXPECT_EQ(LusLengtes(antwoord), g.Lussen) << zaad;
  }
}

// The third value of a shape is the length of a second loop, taken out of the total: 498 with a
// hole of 57 leaves 441 for the outer loop. With 0 there is one loop of the full length.
INSTANTIATE_TEST_SUITE_P(Lussen, GroeiGeval,
                         testing::Values(VormGeval{{428, 150, 0}, {428}}, VormGeval{{469, 136, 0}, {469}},
                                         VormGeval{{498, 136, 0}, {498}}, VormGeval{{461, 120, 0}, {461}},
                                         // 30293 grows a notched hole whose rim closes off a
                                         // pocket of the outside.
                                         VormGeval{{498, 150, 57}, {441, 57}, {1, 2, 3, 30293}}));

TEST(GroeiLus, AWiderOrNarrowerInsideGivesADifferentLoopOfTheSameLength) {
  AntwoordRij smal{};
  AntwoordRij breed{};
  // Both streams have the same seed, so the difference between the loops comes from the second
  // value of the shape alone, 122 against 150.
  Toeval a(5);
  Toeval b(5);
  ASSERT_TRUE(GroeiLus({450, 122, 0}, a, smal));
  ASSERT_TRUE(GroeiLus({450, 150, 0}, b, breed));
  EXPECT_NE(smal, breed);
  EXPECT_EQ(LusLengtes(smal), LusLengtes(breed));
}

struct GrensGeval {
  // The index is the number shown and the value is how many discs show it, so {2, 4, ...} means
  // two zeros and four ones.
  CijferTelling Cijfers;
  bool Binnen;
};

class Grenzen : public testing::TestWithParam<GrensGeval> {};

TEST_P(Grenzen, TheCataloguesBoundsOnOneRecord) {
  EXPECT_EQ(BinnenGrenzen(GetParam().Cijfers), GetParam().Binnen);
}

// The first six rows total between 110 and 130 numbers, so the rejected ones among them fall on
// their mix and not on their size. In the fifth row 26 fives stand against 25 threes, and in the
// sixth 3 twos against 4 ones. The last two rows test the size itself, on either side.
INSTANTIATE_TEST_SUITE_P(
    Cijfers, Grenzen,
    testing::Values(GrensGeval{{0, 4, 17, 37, 38, 26}, true},    // a plain mix
                    GrensGeval{{2, 4, 17, 37, 38, 26}, true},    // two zeros
                    GrensGeval{{3, 4, 17, 37, 38, 26}, false},   // three zeros
                    GrensGeval{{0, 12, 17, 37, 38, 26}, false},  // twelve ones
                    GrensGeval{{0, 4, 17, 25, 38, 26}, false},   // fives outnumber threes
                    GrensGeval{{0, 4, 3, 40, 38, 26}, false},    // twos no more than ones
                    GrensGeval{{0, 2, 15, 32, 30, 20}, false},   // 99 numbers
                    GrensGeval{{0, 4, 20, 45, 40, 30}, false}));  // 139 numbers

TEST(Profielen, FixedRowsMatchTheCatalogueAndFreeOnesStayInBounds) {
  int vrijeNullen = 0;
  int vrij = 0;
  for (const Profiel& p : CatalogusProfielen()) {
    EXPECT_GE(p.Lengte, 428);
    EXPECT_LE(p.Lengte, 498);
    // A number above 0 ties a profile to one catalogue puzzle, whose counts it must match exactly.
    // Number 0 marks a free profile, which is held to ranges only.
    if (p.Nummer > 0) {
      const PuzzelEis eis = EisVan(p.Nummer);
      EXPECT_TRUE(p.Vast) << p.Nummer;
      EXPECT_EQ(p.Lengte, eis.Lijnen) << p.Nummer;
      EXPECT_EQ(p.Cijfers, eis.Cijfers) << p.Nummer;
      // A single loop is expected as an empty list, not as a list of one length. Only a puzzle
      // with a hole lists two lengths, outer loop first.
      const std::vector<int> lussen =
          p.GatLengte > 0 ? std::vector<int>{p.Lengte - p.GatLengte, p.GatLengte} : std::vector<int>{};
      EXPECT_EQ(lussen, eis.Lussen) << p.Nummer;
    } else {
      ++vrij;
      vrijeNullen += p.Cijfers[0];
      EXPECT_LE(p.Cijfers[0], 2);
      EXPECT_GE(p.Getallen, 110);
      EXPECT_LE(p.Getallen, 135);
    }
  }
  // Puzzle 1 has two zeros of the twelve the whole catalogue holds.
  EXPECT_EQ(vrijeNullen, 10);
  EXPECT_EQ(vrij, 43);
}

// The number must belong to a fixed profile, because the search result is dereferenced without a
// check. The profile is returned by value since the list it comes from ends with this call.
Profiel ProfielVan(int nummer) {
  const std::vector<Profiel> profielen = CatalogusProfielen();
  return *std::find_if(profielen.begin(), profielen.end(), [&](const Profiel& p) { return p.Nummer == nummer; });
}

// Regeneration from the profile reproduces the shipped record, and the record meets the
// profile exactly; the whole catalogue is compared byte for byte by a test of its own.
TEST(Genereer, AFixedProfileGivesTheShippedRecordOfItsNumber) {
  constexpr int kNummer = 52;  // one of the quick ones to regenerate
  const GeneratorUitkomst u = Genereer(ProfielVan(kNummer));
  ASSERT_TRUE(u.Gelukt);
  AntwoordRij antwoord{};
  SchijfRij schijven{};
  SelecteerPuzzel(kNummer, antwoord, schijven);
  EXPECT_EQ(u.Antwoord, antwoord);
  EXPECT_EQ(u.Schijven, schijven);
  // Equal records alone would not show that the profile itself is right, so the digit counts are
  // compared with it as well.
  EXPECT_EQ(Tel(u.Schijven), ProfielVan(kNummer).Cijfers);
}

TEST(Genereer, AFreeProfileGivesARecordTheCatalogueShips) {
  const std::vector<Profiel> profielen = CatalogusProfielen();
  const Profiel& vrij = *std::find_if(profielen.begin(), profielen.end(), [](const Profiel& p) { return p.Nummer == 0; });
  const GeneratorUitkomst u = Genereer(vrij);
  ASSERT_TRUE(u.Gelukt);
  EXPECT_TRUE(Voldoet(vrij, Tel(u.Schijven)));
  // A free profile does not say which puzzle it became, so the whole catalogue is searched.
  // Exactly one match also rules out the same record being shipped under two numbers.
  int gevonden = 0;
  for (int nummer = 1; nummer <= AantalPuzzels; ++nummer) {
    AntwoordRij antwoord{};
    SchijfRij schijven{};
    SelecteerPuzzel(nummer, antwoord, schijven);
    gevonden += antwoord == u.Antwoord && schijven == u.Schijven ? 1 : 0;
  }
  EXPECT_EQ(gevonden, 1);
}

int MoeilijkheidVan(int nummer) {
  AntwoordRij antwoord{};
  SchijfRij schijven{};
  SelecteerPuzzel(nummer, antwoord, schijven);
  return Moeilijkheid(VolgHintKeten(antwoord, schijven));
}

TEST(Genereer, TheFreePuzzlesRunFromEasierToHarderAndTheFixedOnesKeepTheirWindows) {
  std::vector<int> vast;
  for (const Profiel& p : CatalogusProfielen()) {
    // Free profiles add a 0 here too, which has no effect because the search below starts at
    // puzzle 3.
    vast.push_back(p.Nummer);
    if (p.Nummer == 0) continue;
    EXPECT_GE(MoeilijkheidVan(p.Nummer), p.MinMoeilijkheid) << p.Nummer;
    EXPECT_LE(MoeilijkheidVan(p.Nummer), p.MaxMoeilijkheid) << p.Nummer;
  }
  // Starting below the lowest possible figure lets the first free puzzle pass even at 0. Equal
  // neighbours are allowed: the order must not fall, but it need not rise at each step.
  int vorige = -1;
  for (int nummer = 3; nummer <= 50; ++nummer) {
    if (std::find(vast.begin(), vast.end(), nummer) != vast.end()) continue;
    const int figuur = MoeilijkheidVan(nummer);
    EXPECT_GE(figuur, vorige) << nummer;
    vorige = figuur;
  }
}

// Stages 9 and 18 give 120 + 80 = 200 of 800 hints, which is 250 per mille. The entries at 3 and 8
// lie outside the range; counting stage 8 as well would give 375. A chain without hints must give
// 0 and not divide by its zero total.
TEST(Moeilijkheid, CountsTheHintsOfStagesNineToEighteenInPerMille) {
  HintKetenUitkomst keten;
  keten.Hints = 800;
  keten.PerStap[3] = 500;
  keten.PerStap[8] = 100;
  keten.PerStap[9] = 120;
  keten.PerStap[18] = 80;
  EXPECT_EQ(Moeilijkheid(keten), 250);
  EXPECT_EQ(Moeilijkheid(HintKetenUitkomst{}), 0);
}

}  // namespace
