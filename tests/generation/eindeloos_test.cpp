#include "generation/eindeloos.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "puzzles/record_tekst.h"
#include "lib/controleur.h"

namespace {

using testing::IsEmpty;

// The checker over the generated puzzles, in blocks that ctest runs side by side. Under the
// sanitizers, which make generation many times slower, each block checks its first number only.
#ifdef QUORBEL_GENERATIE_STEEKPROEF
constexpr int kPerBlok = 1;
#else
constexpr int kPerBlok = 10;
#endif

class ElkBlok : public testing::TestWithParam<int> {};

TEST_P(ElkBlok, EveryPuzzleIsOneUniqueLoopTheHintChainSolvesWithinTheCataloguesRanges) {
  for (int nummer = GetParam(); nummer < GetParam() + kPerBlok; ++nummer) {
    const GeneratorUitkomst u = GenereerPuzzel(nummer);
    ASSERT_TRUE(u.Gelukt) << nummer;
    EXPECT_THAT(ControleerRecord(u.Antwoord, u.Schijven), IsEmpty()) << nummer;
    EXPECT_THAT(ControleerMaat(nummer, u.Antwoord, u.Schijven), IsEmpty()) << nummer;
    EXPECT_THAT(ControleerHintKeten(u.Antwoord, u.Schijven), IsEmpty()) << nummer;
    const int moeilijkheid = Moeilijkheid(VolgHintKeten(u.Antwoord, u.Schijven));
    EXPECT_GE(moeilijkheid, BandVan(nummer).Min) << nummer;
    EXPECT_LE(moeilijkheid, BandVan(nummer).Max) << nummer;
  }
}

INSTANTIATE_TEST_SUITE_P(Eindeloos, ElkBlok, testing::Range(EersteEindelozePuzzel, 153, 10));

// A change to the generator changes the puzzles players have under these numbers, so it has
// to be made on purpose: the record of 53 is pinned by a hash of its text.
TEST(GenereerPuzzel, TheRecordOfAFixedNumberNeverChangesByAccident) {
  const GeneratorUitkomst u = GenereerPuzzel(EersteEindelozePuzzel);
  std::uint64_t fnv = 0xcbf29ce484222325ULL;
  for (const char c : RecordTekst(u.Antwoord, u.Schijven)) fnv = (fnv ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  EXPECT_EQ(fnv, 7383729164026907328ULL);
}

struct BandGeval {
  int Nummer;
  int Min;
};

class Banden : public testing::TestWithParam<BandGeval> {};

TEST_P(Banden, TheDifficultyRisesGentlyFromTheCataloguesHardEndThenStays) {
  const MoeilijkheidsBand band = BandVan(GetParam().Nummer);
  EXPECT_EQ(band.Min, GetParam().Min);
  EXPECT_GT(band.Max, band.Min);
}

INSTANTIATE_TEST_SUITE_P(Nummers, Banden,
                         testing::Values(BandGeval{53, 143}, BandGeval{68, 143}, BandGeval{69, 144},
                                         BandGeval{164, 149}, BandGeval{165, 150}, BandGeval{5000, 150},
                                         BandGeval{HoogsteEindelozePuzzel, 150}));

TEST(EindeloosProfiel, EveryNumberAsksForARecordWithinTheCataloguesRanges) {
  for (int nummer = EersteEindelozePuzzel; nummer <= HoogsteEindelozePuzzel; nummer += 997) {
    for (int ronde = 0; ronde < 3; ++ronde) {
      const Profiel p = EindeloosProfiel(nummer, ronde);
      EXPECT_GE(p.Lengte, 428) << nummer;
      EXPECT_LE(p.Lengte, 498) << nummer;
      EXPECT_GE(p.MinGetallen, 110) << nummer;
      EXPECT_LE(p.Getallen, 135) << nummer;
      EXPECT_LE(p.Cijfers[0], 2) << nummer;
      EXPECT_FALSE(p.Vast);
    }
  }
  EXPECT_NE(EindeloosProfiel(60, 0).Zaad, EindeloosProfiel(60, 1).Zaad);
  EXPECT_NE(EindeloosProfiel(60, 0).Zaad, EindeloosProfiel(61, 0).Zaad);
}

}  // namespace
