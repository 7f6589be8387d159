/*
 * Runs SelecteerPuzzel over the catalogue's numbers and over numbers outside it, and checks both
 * arrays it fills. The arrays start with a value no puzzle holds, so an entry the call skipped, or
 * one it touched while refusing, shows up.
 */
#include "puzzles/catalogus.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace {

TEST(Catalogus, PuzzleOneHasItsPrintedNumbersAndAnAnswerOf469Lines) {
  const std::string gedrukt =
      "5..52.2.4..553..4..3.3.553.41...5.30...323...534.43.24.5.3..5.4..4.3.3.54..5....."
      "545.....54.4..335.5....3....525..4..543..353.4......3442.0...4...4.22..4.45......."
      "4...552..3.34.....33...332434..5......344...43.....5.4....1..533344.2.2.3.....3.2"
      "..5.3432.2..3.33";
  AntwoordRij antwoord{};
  SchijfRij schijven{};
  ASSERT_TRUE(SelecteerPuzzel(1, antwoord, schijven));
  // The printed text counts from 0 and the discs from 1, and a dot means no number, held as 7:
  // disc 1 is printed '5' and holds 5, disc 2 is printed '.' and holds 7.
  for (int d = 1; d <= 260; ++d) {
    EXPECT_EQ(schijven[d], gedrukt[d - 1] == '.' ? 7 : gedrukt[d - 1] - '0') << d;
  }
  for (int d = 261; d <= 272; ++d) EXPECT_EQ(schijven[d], 7) << d;
  EXPECT_EQ(std::accumulate(antwoord.begin(), antwoord.end(), 0), 469);
}

TEST(Catalogus, SelectionOverwritesEveryEntryAndKeepsIndexZeroAtZero) {
  for (int nummer = 1; nummer <= AantalPuzzels; ++nummer) {
    AntwoordRij antwoord;
    SchijfRij schijven;
    antwoord.fill(9);
    schijven.fill(9);
    ASSERT_TRUE(SelecteerPuzzel(nummer, antwoord, schijven)) << nummer;
    EXPECT_EQ(antwoord[0], 0) << nummer;
    EXPECT_EQ(schijven[0], 0) << nummer;
    for (int v : antwoord) EXPECT_TRUE(v == 0 || v == 1) << nummer;
    for (int d = 1; d <= 272; ++d) EXPECT_TRUE(schijven[d] <= 5 || schijven[d] == 7) << nummer;
  }
}

TEST(Catalogus, NumbersTwoAndFiftyOneShowTheSamePuzzle) {
  AntwoordRij a2{}, a51{};
  SchijfRij s2{}, s51{};
  ASSERT_TRUE(SelecteerPuzzel(2, a2, s2));
  ASSERT_TRUE(SelecteerPuzzel(51, a51, s51));
  EXPECT_EQ(a2, a51);
  EXPECT_EQ(s2, s51);
}

TEST(Catalogus, NumbersOutsideTheCatalogueSelectNothingAndLeaveTheArraysAlone) {
  // 0 and 53 lie just outside the range. The lowest int is written as a subtraction because
  // 2147483648 does not fit an int.
  for (int nummer : {0, -1, 53, 1000, -2147483647 - 1, 2147483647}) {
    AntwoordRij antwoord;
    SchijfRij schijven;
    antwoord.fill(9);
    schijven.fill(9);
    EXPECT_FALSE(SelecteerPuzzel(nummer, antwoord, schijven)) << nummer;
    for (int v : antwoord) EXPECT_EQ(v, 9);
    for (int v : schijven) EXPECT_EQ(v, 9);
  }
}

}  // namespace
