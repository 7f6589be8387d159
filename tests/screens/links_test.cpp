/*
 * Presses the buttons that lead out of the game and compares what the device was asked to open, in
 * order, with entries of OutsideLinkAddresses(). Entry 0 belongs to WinkelKnop, 1 to PrivacyKnop
 * and 2 to 10 to the nine game buttons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schermen_fixture.h"
#include "screens/outside_links.h"

namespace {

std::vector<std::string> Adressen(std::initializer_list<std::size_t> indices) {
  std::vector<std::string> adressen;
  for (const std::size_t i : indices) adressen.emplace_back(OutsideLinkAddresses()[i]);
  return adressen;
}

TEST(OutsideLinks, OwnPageAndPrivacyOpenTheirAddresses) {
  SchermenOpBal spel;
  spel.BouwLatereStart();
  ASSERT_TRUE(spel.Druk(spel.Panelen().MenuKnop()));
  ASSERT_TRUE(spel.DrukOp("WinkelKnop"));
  ASSERT_TRUE(spel.DrukOp("PrivacyKnop"));
  EXPECT_EQ(spel.device.Opened(), Adressen({0, 1}));
}

TEST(OutsideLinks, EachGameButtonOpensThatGamesPage) {
  SchermenOpBal spel;
  spel.BouwLatereStart();
  ASSERT_TRUE(spel.Druk(spel.Panelen().MenuKnop()));
  ASSERT_TRUE(spel.Druk(spel.Panelen().TavrinKnopText()));
  for (int n = 1; n <= 9; ++n) ASSERT_TRUE(spel.DrukOp("TavrinSpel" + std::to_string(n)));
  // Button n opens entry n + 1: TavrinSpel1 gives 2 and TavrinSpel9 gives 10.
  EXPECT_EQ(spel.device.Opened(), Adressen({2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(OutsideLinks, NumbersOutsideOneToNineOpenNothing) {
  SchermenOpBal spel;
  spel.BouwLatereStart();
  ASSERT_TRUE(spel.Druk(spel.Panelen().MenuKnop()));
  ASSERT_TRUE(spel.Druk(spel.Panelen().TavrinKnopText()));
  // No button asks for them; the panels refuse them all the same.
  Panelen panelen(spel.platform);
  // 0 and 10 lie just outside the range; counted as n + 1, 0 would land on the privacy entry.
  for (const int n : {0, 10, -1, -9, 11}) panelen.NaarTavrinSpel(n);
  EXPECT_TRUE(spel.device.Opened().empty());
  EXPECT_EQ(spel.Nu(), kMeerSpellen);
}

}  // namespace
