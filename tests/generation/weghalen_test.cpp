#include "generation/weghalen.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "generation/lus_groei.h"

namespace {

AntwoordRij EenLus() {
  for (std::uint64_t zaad = 1;; ++zaad) {
    Toeval toeval(zaad);
    AntwoordRij antwoord{};
    if (GroeiLus({490, 150, 0}, toeval, antwoord)) return antwoord;
  }
}

Profiel VrijProfiel() {
  Profiel p;
  p.Getallen = 130;
  p.MinGetallen = 112;
  p.Cijfers = {0, 4, 16, 37, 38, 26};
  p.MinMoeilijkheid = 1000;  // a floor no board reaches
  return p;
}

int Getallen(const SchijfRij& schijven) { return Som(Tel(schijven)); }

// A loop dropped at a checkpoint stops there: the chains below it are what dropping it saves.
TEST(Weghaler, ABoardTooFarBelowTheFloorAtACheckpointIsGivenUpThere) {
  const AntwoordRij antwoord = EenLus();
  Profiel p = VrijProfiel();
  p.Peilen = {Profiel::Peil{200, 100}};
  SchijfRij schijven{};
  Toeval toeval(7);
  Weghaler weghaler(p, antwoord, schijven, toeval, kHardheid);
  weghaler.HaalWeg();
  EXPECT_TRUE(weghaler.Opgegeven());
  EXPECT_LE(Getallen(schijven), 200);
  EXPECT_GT(Getallen(schijven), p.Getallen);
}

TEST(Weghaler, ABoardWithinTheAllowedShortfallGoesOnBelowTheProfilesSize) {
  const AntwoordRij antwoord = EenLus();
  Profiel p = VrijProfiel();
  p.Peilen = {Profiel::Peil{200, 1000}};
  SchijfRij schijven{};
  Toeval toeval(7);
  Weghaler weghaler(p, antwoord, schijven, toeval, kHardheid);
  weghaler.HaalWeg();
  EXPECT_FALSE(weghaler.Opgegeven());
  EXPECT_LT(Getallen(schijven), p.Getallen);
}

}  // namespace
