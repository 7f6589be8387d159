/*
 * Compares the JSON export with the records it is made from. One test takes puzzle 1's text apart
 * by regular expression and holds the pieces against what SelecteerPuzzel gives; the other checks
 * the frame around the list and the run of its numbers. Both read plain text, so spacing and key
 * order count as much as values.
 */
#include "lib/catalogus_json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "puzzles/catalogus.h"

namespace {

std::vector<int> Getallen(const std::string& lijst) {
  std::vector<int> getallen;
  std::istringstream in(lijst);
  std::string stuk;
  while (std::getline(in, stuk, ',')) getallen.push_back(std::stoi(stuk));
  return getallen;
}

TEST(CatalogusJson, PuzzleOneListsItsAnswerLinesAndOnlyItsNumberedDiscs) {
  AntwoordRij antwoord{};
  SchijfRij schijven{};
  ASSERT_TRUE(SelecteerPuzzel(1, antwoord, schijven));
  const std::string json = PuzzelAlsJson(1);
  std::smatch delen;
  ASSERT_TRUE(std::regex_match(
      json, delen, std::regex(R"(\{"number": 1, "answer": \[([0-9, ]*)\], "numbers": \{(.*)\}\})")))
      << json.substr(0, 80);

  std::vector<int> verwacht;
  for (int n = 1; n <= 810; ++n) {
    if (antwoord[n] == 1) verwacht.push_back(n);
  }
  EXPECT_EQ(Getallen(delen[1]), verwacht);

  const std::string cijfers = delen[2];
  const std::regex paar(R"re("([0-9]+)": ([0-9]))re");
  // The loop proves that the printed pairs are right but would not notice a disc left out; the
  // count of 117 does.
  int aantal = 0;
  for (auto it = std::sregex_iterator(cijfers.begin(), cijfers.end(), paar); it != std::sregex_iterator(); ++it) {
    const int schijf = std::stoi((*it)[1]);
    EXPECT_EQ(schijven[schijf], std::stoi((*it)[2])) << schijf;
    ++aantal;
  }
  EXPECT_EQ(aantal, 117);
  EXPECT_THAT(cijfers, testing::StartsWith(R"("1": 5, "4": 5, "5": 2, "7": 2, "9": 4,)"));
}

TEST(CatalogusJson, TheCatalogueHasOneEntryPerNumberInOrder) {
  const std::string json = CatalogusAlsJson();
  EXPECT_THAT(json, testing::StartsWith("{\"puzzles\": [\n  {\"number\": 1, "));
  EXPECT_THAT(json, testing::EndsWith("}}\n]}\n"));
  int nummer = 0;
  const std::regex kop(R"(\{"number": ([0-9]+), )");
  for (auto it = std::sregex_iterator(json.begin(), json.end(), kop); it != std::sregex_iterator(); ++it) {
    // The expected number goes up with each match, so a gap, a repeat or a swap fails here, and
    // the check after the loop catches a list that stops early.
    EXPECT_EQ(std::stoi((*it)[1]), ++nummer);
  }
  EXPECT_EQ(nummer, AantalPuzzels);
}

}  // namespace
