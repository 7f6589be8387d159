/*
 * Runs the record checks in both directions: the catalogue's puzzles must pass without findings,
 * and records spoiled on purpose must be caught with the right message. The parameterised suite
 * takes one puzzle number per case for the record, its size and its hint chain, while the
 * Catalogus tests look across the records, where 51 counts as a copy of 2. The Controleur tests
 * start from puzzle 1 or an answer built by hand and read the findings that come back.
 */
#include "lib/controleur.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "board/topologie.h"
#include "puzzles/catalogus_records.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

struct Puzzel {
  AntwoordRij Antwoord{};
  SchijfRij Schijven{};
};

Puzzel Selecteer(int nummer) {
  Puzzel p;
  SelecteerPuzzel(nummer, p.Antwoord, p.Schijven);
  return p;
}

// Until the generator has written the other records, every number selects puzzle 1's, which
// cannot match the other numbers' fixed rows nor be distinct from itself.
bool NogZonderEigenRecord(int nummer) { return AantalRecords == 1 && nummer != 1; }

class ElkPuzzelNummer : public testing::TestWithParam<int> {};

TEST_P(ElkPuzzelNummer, RecordHoldsItsInvariantsSizeAndRow) {
  const int nummer = GetParam();
  if (NogZonderEigenRecord(nummer)) GTEST_SKIP() << "still puzzle 1's record";
  const Puzzel p = Selecteer(nummer);
  // EisVan gives the loop lengths to expect: {441, 57} for puzzle 20, none for the others, which
  // asks for a single loop.
  EXPECT_THAT(ControleerRecord(p.Antwoord, p.Schijven, EisVan(nummer).Lussen), IsEmpty());
  EXPECT_THAT(ControleerMaat(nummer, p.Antwoord, p.Schijven), IsEmpty());
}

TEST_P(ElkPuzzelNummer, HintChainSolvesItFromAnUntouchedBoard) {
  const int nummer = GetParam();
  if (NogZonderEigenRecord(nummer)) GTEST_SKIP() << "still puzzle 1's record";
  const Puzzel p = Selecteer(nummer);
  EXPECT_THAT(ControleerHintKeten(p.Antwoord, p.Schijven), IsEmpty());
}

// Range leaves out its end value, so the + 1 brings in the last puzzle.
INSTANTIATE_TEST_SUITE_P(Catalogus, ElkPuzzelNummer, testing::Range(1, AantalPuzzels + 1));

TEST(Catalogus, SharingDistinctnessAndDigitTotals) {
  if (AantalRecords == 1) GTEST_SKIP() << "only puzzle 1's record so far";
  EXPECT_THAT(ControleerCatalogus(), IsEmpty());
}

// Zeros are the rarest number: twelve over the 51 records together, two at most in one.
TEST(Catalogus, TwelveZerosInAllAndAtMostTwoInARecord) {
  int samen = 0;
  for (int nummer = 1; nummer <= AantalPuzzels; ++nummer) {
    if (nummer == 51) continue;  // puzzle 2's record
    const Puzzel p = Selecteer(nummer);
    // Counting starts at index 1 because index 0 holds no disc but is 0 in a valid record, and
    // would add a false zero.
    const int nullen = static_cast<int>(std::count(p.Schijven.begin() + 1, p.Schijven.end(), 0));
    EXPECT_LE(nullen, 2) << nummer;
    samen += nullen;
  }
  EXPECT_EQ(samen, 12);
}

// One way to spoil puzzle 1's record: the case's name, the change, and a piece of the message that
// must come first.
struct Bederf {
  const char* Naam;
  std::function<void(Puzzel&)> Doe;
  const char* Fout;
};

class BedorvenRecord : public testing::TestWithParam<Bederf> {};

TEST_P(BedorvenRecord, IsCaught) {
  Puzzel p = Selecteer(1);
  GetParam().Doe(p);
  const Bevindingen fouten = ControleerRecord(p.Antwoord, p.Schijven);
  // The assert leaves the test on an empty list, on which front() would be undefined.
  ASSERT_THAT(fouten, testing::Not(IsEmpty()));
  EXPECT_THAT(fouten.front(), HasSubstr(GetParam().Fout));
}

// Blanks every disc with 7 but puts index 0 back to 0; otherwise ControleerRecord would stop at
// that index and never reach the lines.
void WisCijfers(Puzzel& p) {
  p.Schijven.fill(7);
  p.Schijven[0] = 0;
}

// The answer's first line left out, with no number to notice it.
void LaatLijnWeg(Puzzel& p) {
  for (int n = 1; n <= AantalStrepen; ++n) {
    if (p.Antwoord[n] == 1) {
      p.Antwoord[n] = 0;
      break;
    }
  }
}

// The cases follow the order in which ControleerRecord works: values, disc counts, line ends,
// solver. LooseEnd blanks the numbers first, since a numbered disc beside the missing line would
// be reported before the loose end.
INSTANTIATE_TEST_SUITE_P(
    Controleur, BedorvenRecord,
    testing::Values(
        Bederf{"IndexZero", [](Puzzel& p) { p.Schijven[0] = 7; }, "index 0"},
        Bederf{"Six", [](Puzzel& p) { p.Schijven[2] = 6; }, "out of range on disc 2"},
        Bederf{"Pentagon", [](Puzzel& p) { p.Schijven[265] = 0; }, "pentagonal disc 265"},
        Bederf{"WrongCount", [](Puzzel& p) { p.Schijven[1] = 4; }, "differs from its answer lines on disc 1"},
        Bederf{"LooseEnd", [](Puzzel& p) { WisCijfers(p), LaatLijnWeg(p); }, "not 0 or 2"},
        Bederf{"NoNumbers", WisCijfers, "single loops, not 1"}),
    [](const testing::TestParamInfo<Bederf>& geval) { return std::string(geval.param.Naam); });

TEST(Controleur, TwoLoopsMustBeTheLoopsAskedForAndAdmitNoSingleLoop) {
  Puzzel p;
  // These two entries give separate rings of five lines, as the LusLengtes check below confirms.
  for (int r : {1, 12}) {
    for (int n : DeTopologie().HoekStreepArray[r]) p.Antwoord[n] = 1;
  }
  p.Schijven.fill(7);
  p.Schijven[0] = 0;
  EXPECT_EQ(LusLengtes(p.Antwoord), (std::vector<int>{5, 5}));
  EXPECT_THAT(ControleerRecord(p.Antwoord, p.Schijven).front(), HasSubstr("2 loops"));
  // Blank numbers admit every single loop on the ball.
  EXPECT_THAT(ControleerRecord(p.Antwoord, p.Schijven, {5, 5}).front(), HasSubstr("admit a single loop"));
  // Numbers each hexagonal disc from the two rings themselves. The solver then has to find no
  // single loop, and the same answer passes when {5, 5} is asked for.
  for (int d = 1; d <= AantalZeshoeken; ++d) {
    int dik = 0;
    for (int n : DeTopologie().SchijfStreepArray[d]) dik += p.Antwoord[n];
    p.Schijven[d] = dik;
  }
  EXPECT_THAT(ControleerRecord(p.Antwoord, p.Schijven, {5, 5}), IsEmpty());
}

TEST(Controleur, SizeAndFixedRowOfPuzzleOne) {
  Puzzel p = Selecteer(1);
  EXPECT_THAT(ControleerMaat(1, p.Antwoord, p.Schijven), IsEmpty());
  // Puzzle 1 stays within the general limits, so as number 7 it gives just this one finding: 469
  // lines where the row asks for 428.
  EXPECT_THAT(ControleerMaat(7, p.Antwoord, p.Schijven), testing::ElementsAre(HasSubstr("fixed row")));
  p.Schijven[2] = 0;  // a third zero
  // The third zero breaks the limit and also puzzle 1's own row, which has two, so the message is
  // looked for among several.
  EXPECT_THAT(ControleerMaat(1, p.Antwoord, p.Schijven), testing::Contains(HasSubstr("more than 2 zeros")));
}

}  // namespace
