#include "hints/bijgehouden_afleidingen.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "hints/hint_bord_fixture.h"
#include "puzzles/catalogus.h"

namespace {

// Stages 3..17 as the game's search runs them: every stage over the whole board, in order.
HintDoel VolleAfleiding(const RegelBord& b) {
  for (int i = 0; i < kAantalAfleidingen; ++i) {
    HintDoel h = kAfleidingen[i]->OpBord(b);
    if (!Gevonden(h)) continue;
    h.Stap = kEersteAfleiding + i;
    return h;
  }
  return {};
}

void VerwachtGelijk(const HintDoel& bijgehouden, const HintDoel& vol, int zet) {
  EXPECT_EQ(bijgehouden.Soort, vol.Soort) << "after change " << zet;
  EXPECT_EQ(bijgehouden.STNR, vol.STNR) << "after change " << zet;
  EXPECT_EQ(bijgehouden.Stap, vol.Stap) << "after change " << zet;
}

struct Geval {
  const char* naam;
  int puzzel;  // 0: every hexagon numbered 0..5 at random
};

class Wandeling : public testing::TestWithParam<Geval> {};

// Random lines set to random states, including states no deduction would leave, then the
// hints followed until none is left, where the last findings sit at any disc, the corners
// too; again and again. After every change the kept findings give the full search's hint, so
// no stage reads a line outside the discs it is looked at again for.
TEST_P(Wandeling, EveryChangeLeavesTheFullSearchsHint) {
  std::uint64_t toestand = 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(GetParam().puzzel);
  const auto lot = [&toestand](int n) {
    toestand = toestand * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((toestand >> 33) % static_cast<std::uint64_t>(n));
  };
  HintBord bord;
  if (GetParam().puzzel > 0) {
    ASSERT_TRUE(SelecteerPuzzel(GetParam().puzzel, bord.AntwoordWaarden, bord.SchijfWaarden));
  } else {
    for (int d = 1; d <= AantalZeshoeken; ++d) bord.Getal(d, lot(6));
  }
  const RegelBord regels = bord.Regels();
  BijgehoudenAfleidingen afleidingen(regels);
  int zet = 0;
  const auto zetLijn = [&](int lijn, int stand) {
    bord.Zet(lijn, stand);
    afleidingen.LijnGewijzigd(lijn);
    ++zet;
  };
  for (int ronde = 0; ronde < 12 && !testing::Test::HasFailure(); ++ronde) {
    for (int i = 0; i < 100; ++i) zetLijn(1 + lot(AantalStrepen), lot(3));
    for (HintDoel h = afleidingen.Eerste();; h = afleidingen.Eerste()) {
      VerwachtGelijk(h, VolleAfleiding(regels), zet);
      if (!Gevonden(h) || testing::Test::HasFailure()) break;
      zetLijn(h.STNR, HintStand(h));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Borden, Wandeling,
                         testing::Values(Geval{"puzzel1", 1}, Geval{"puzzel20", 20}, Geval{"puzzel52", 52},
                                         Geval{"allesGenummerd", 0}),
                         [](const testing::TestParamInfo<Geval>& p) { return p.param.naam; });

}  // namespace
