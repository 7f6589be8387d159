#include "generation/weghalen.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "generation/lus_groei.h"

namespace {

constexpr int kProfielGetallen = 130;
constexpr int kPeilGetallen = 200;

AntwoordRij EenLus() {
  for (std::uint64_t zaad = 1;; ++zaad) {
    Toeval toeval(zaad);
    AntwoordRij antwoord{};
    if (GroeiLus({490, 150, 0}, toeval, antwoord)) return antwoord;
  }
}

struct Afloop {
  bool Opgegeven = false;
  int Getallen = 0;
};

// A free profile whose floor no board reaches, with one checkpoint at 200 numbers.
Afloop HaalWegMetPeil(int achterstand) {
  const AntwoordRij antwoord = EenLus();
  Profiel p;
  p.Getallen = kProfielGetallen;
  p.MinGetallen = 112;
  p.Cijfers = {0, 4, 16, 37, 38, 26};
  p.MinMoeilijkheid = 1000;
  p.Peilen = {Profiel::Peil{kPeilGetallen, achterstand}};
  SchijfRij schijven{};
  Toeval toeval(7);
  Weghaler weghaler(p, antwoord, schijven, toeval, kHardheid);
  weghaler.HaalWeg();
  return {weghaler.Opgegeven(), Som(Tel(schijven))};
}

// A loop dropped at a checkpoint stops there: the chains below it are what dropping it saves.
TEST(Weghaler, ABoardTooFarBelowTheFloorAtACheckpointIsGivenUpThere) {
  const Afloop afloop = HaalWegMetPeil(100);
  EXPECT_TRUE(afloop.Opgegeven);
  EXPECT_LE(afloop.Getallen, kPeilGetallen);
  EXPECT_GT(afloop.Getallen, kProfielGetallen);
}

TEST(Weghaler, ABoardWithinTheAllowedShortfallGoesOnBelowTheProfilesSize) {
  const Afloop afloop = HaalWegMetPeil(1000);
  EXPECT_FALSE(afloop.Opgegeven);
  EXPECT_LT(afloop.Getallen, kProfielGetallen);
}

}  // namespace
