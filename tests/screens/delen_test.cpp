// SHARE in the puzzle list: offered only where the device can pass the link on; the share
// sheet gets the link and one line of text, the clipboard the link, and what the copy did is
// said.
#include <gtest/gtest.h>

#include <string>

#include "schermen_fixture.h"

namespace {

using Sharing = scene::Device::Sharing;

struct DeelSpel : SchermenOpBal {
  explicit DeelSpel(Sharing way, const char* taal = "en") {
    device.SetSharing(way);
    device.SetLanguageTag(taal);
    store.Write("NummerSpel", 9);
    BouwLatereStart();
    EXPECT_TRUE(Druk(Panelen().MenuKnop()));
    EXPECT_TRUE(Druk(Panelen().LijstKnop()));
  }
};

TEST(Delen, OfferedOnlyWhereTheDeviceCanPassTheLinkOn) {
  for (const Sharing way : {Sharing::None, Sharing::Sheet, Sharing::Clipboard}) {
    DeelSpel spel(way);
    EXPECT_EQ(spel.Getoond(spel.Panelen().SpelLijstDelen()), way != Sharing::None) << static_cast<int>(way);
    EXPECT_FALSE(spel.Getoond(spel.Panelen().SpelLijstGedeeld()));
  }
}

TEST(Delen, TheLinkAndALineOfTextInTheCurrentLanguage) {
  for (const auto& [taal, tekst] : {std::pair{"en", "Quorbel puzzle 9"}, {"nl", "Quorbel-puzzel 9"}, {"sv", "Quorbel puzzle 9"}}) {
    DeelSpel spel(Sharing::Sheet, taal);
    ASSERT_TRUE(spel.Druk(spel.Panelen().SpelLijstDelen()));
    ASSERT_EQ(spel.device.SharedLinks().size(), 1U);
    EXPECT_EQ(spel.device.SharedLinks()[0].text, tekst);
    EXPECT_EQ(spel.device.SharedLinks()[0].fragment, "#9");
    spel.Frames(2);
    // The sheet says for itself what it did.
    EXPECT_FALSE(spel.Getoond(spel.Panelen().SpelLijstGedeeld()));
    EXPECT_TRUE(spel.Getoond(spel.Panelen().SpelLijstCanvas()));
  }
}

TEST(Delen, ACopyToTheClipboardSaysWhatItDid) {
  DeelSpel spel(Sharing::Clipboard);
  const scene::WidgetHandle gedeeld = spel.Panelen().SpelLijstGedeeld();
  ASSERT_TRUE(spel.Druk(spel.Panelen().SpelLijstDelen()));
  spel.Frames(2);
  EXPECT_FALSE(spel.Getoond(gedeeld)) << "nothing said before the clipboard answers";
  spel.device.AnswerCopy(true);
  spel.Frames(1);
  EXPECT_TRUE(spel.Getoond(gedeeld));
  EXPECT_EQ(spel.Opschrift(gedeeld), "Link copied");
  ASSERT_TRUE(spel.Druk(spel.Panelen().SpelLijstDelen()));
  EXPECT_FALSE(spel.Getoond(gedeeld));
  spel.device.AnswerCopy(false);
  spel.Frames(1);
  EXPECT_EQ(spel.Opschrift(gedeeld), "The link could not be copied");
  EXPECT_EQ(spel.device.SharedLinks().size(), 2U);
  // Opened again, the list starts without the word.
  ASSERT_TRUE(spel.Druk(spel.Panelen().SpelLijstTerug()));
  ASSERT_TRUE(spel.Druk(spel.Panelen().LijstKnop()));
  EXPECT_FALSE(spel.Getoond(gedeeld));
}

}  // namespace
