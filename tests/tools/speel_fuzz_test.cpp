// The state fuzzer's fixed batch: the same random plays every run, and every input of the
// committed corpus that the coverage-guided fuzzer keeps growing (scripts/fuzz.sh).
#include "lib/speel_fuzz.h"

#include <gtest/gtest.h>

#include "board/gemaakte_nummers.h"
#include "puzzles/record_tekst.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

namespace {

TEST(SpeelFuzz, AFixedBatchOfRandomPlaysKeepsEveryRule) {
  std::mt19937 toeval(20261223);
  for (int spel = 0; spel < 600; ++spel) {
    std::vector<std::uint8_t> bytes(std::uniform_int_distribution<std::size_t>(8, 2000)(toeval));
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(toeval());
    EXPECT_EQ(SpeelOpBytes(bytes.data(), bytes.size()), "") << "play " << spel;
  }
}

TEST(SpeelFuzz, TheCommittedCorpusKeepsEveryRule) {
  const std::filesystem::path map = std::filesystem::path(QUORBEL_SOURCE_DIR) / "tests/fuzz_corpus";
  int gelezen = 0;
  for (const auto& bestand : std::filesystem::directory_iterator(map)) {
    std::ifstream in(bestand.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(SpeelOpBytes(bytes.data(), bytes.size()), "") << bestand.path().filename();
    ++gelezen;
  }
  EXPECT_GT(gelezen, 0);
}

// A record file made with another format or cut short would leave every generated puzzle
// failing, and the fuzzer would play the failure instead of the puzzles.
TEST(SpeelFuzz, TheFixedGenerationAnswersEveryGeneratedNumberWithASoundRecord) {
  VasteGeneratie generatie;
  for (const int nummer : {EersteGemaaktePuzzel - 1, EersteGemaaktePuzzel, 60, 61, 12345, HoogsteGemaaktePuzzel,
                           HoogsteGemaaktePuzzel + 1}) {
    std::string antwoord = "not answered";
    generatie.VraagRecord(nummer, [&antwoord](int, const std::string& record) { antwoord = record; });
    AntwoordRij lijnen{};
    SchijfRij schijven{};
    const bool gemaakt = nummer >= EersteGemaaktePuzzel && nummer <= HoogsteGemaaktePuzzel;
    EXPECT_EQ(LeesRecordTekst(antwoord, lijnen, schijven), gemaakt) << nummer;
    if (!gemaakt) {
      EXPECT_EQ(antwoord, "") << nummer;
    }
  }
}

}  // namespace
