#include "generation/gemaakt.h"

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

INSTANTIATE_TEST_SUITE_P(Gemaakt, ElkBlok, testing::Range(EersteGemaaktePuzzel, 153, 10));

// One week of days' puzzles, Monday 2026-12-28 to Sunday 2027-01-03, across a year's end:
// each as sound as the numbered ones, in its weekday's band, and harder day by day.
TEST(DagPuzzels, AWeekOfDaysIsSoundAndHarderEachDay) {
  const int week[7] = {20261228, 20261229, 20261230, 20261231, 20270101, 20270102, 20270103};
  MoeilijkheidsBand vorige{};
  for (int i = 0; i < 7; ++i) {
    const int nummer = week[i];
    ASSERT_EQ(Weekdag(nummer), i + 1);
    const GeneratorUitkomst u = GenereerPuzzel(nummer);
    ASSERT_TRUE(u.Gelukt) << nummer;
    EXPECT_THAT(ControleerRecord(u.Antwoord, u.Schijven), IsEmpty()) << nummer;
    EXPECT_THAT(ControleerMaat(nummer, u.Antwoord, u.Schijven), IsEmpty()) << nummer;
    EXPECT_THAT(ControleerHintKeten(u.Antwoord, u.Schijven), IsEmpty()) << nummer;
    const MoeilijkheidsBand band = BandVan(nummer);
    const int moeilijkheid = Moeilijkheid(VolgHintKeten(u.Antwoord, u.Schijven));
    EXPECT_GE(moeilijkheid, band.Min) << nummer;
    EXPECT_LE(moeilijkheid, band.Max) << nummer;
    EXPECT_GT(band.Min, vorige.Min) << nummer;
    EXPECT_GT(band.Max, vorige.Max) << nummer;
    vorige = band;
  }
  // From the catalogue's easiest to the numbered series' last band.
  EXPECT_LE(BandVan(week[0]).Min, 81);
  EXPECT_EQ(BandVan(week[6]).Min, BandVan(HoogsteGemaaktePuzzel).Min);
  EXPECT_EQ(BandVan(week[6]).Max, BandVan(HoogsteGemaaktePuzzel).Max);
}

// The record of puzzle `nummer` as a hash of its text (FNV-1a).
std::uint64_t Afdruk(int nummer) {
  const GeneratorUitkomst u = GenereerPuzzel(nummer);
  std::uint64_t fnv = 0xcbf29ce484222325ULL;
  for (const char c : RecordTekst(u.Antwoord, u.Schijven)) fnv = (fnv ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  return fnv;
}

// A change to the generator changes the puzzles players have under these numbers, so it has
// to be made on purpose: the records of 53 and of a day are pinned by a hash of their text.
TEST(GenereerPuzzel, TheRecordOfAFixedNumberNeverChangesByAccident) {
  EXPECT_EQ(Afdruk(EersteGemaaktePuzzel), 7383729164026907328ULL);
}

TEST(GenereerPuzzel, TheRecordOfADayNeverChangesByAccident) {
  EXPECT_EQ(Afdruk(20261225), 9487083642656498101ULL);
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
                                         BandGeval{HoogsteGemaaktePuzzel, 150}));

TEST(GemaaktProfiel, EveryNumberAsksForARecordWithinTheCataloguesRanges) {
  for (int nummer = EersteGemaaktePuzzel; nummer <= HoogsteGemaaktePuzzel; nummer += 997) {
    for (int ronde = 0; ronde < 3; ++ronde) {
      const Profiel p = GemaaktProfiel(nummer, ronde);
      EXPECT_GE(p.Lengte, 428) << nummer;
      EXPECT_LE(p.Lengte, 498) << nummer;
      EXPECT_GE(p.MinGetallen, 110) << nummer;
      EXPECT_LE(p.Getallen, 135) << nummer;
      EXPECT_LE(p.Cijfers[0], 2) << nummer;
      EXPECT_FALSE(p.Vast);
    }
  }
  EXPECT_NE(GemaaktProfiel(60, 0).Zaad, GemaaktProfiel(60, 1).Zaad);
  EXPECT_NE(GemaaktProfiel(60, 0).Zaad, GemaaktProfiel(61, 0).Zaad);
}

}  // namespace
