/*
 * Builds a whole game under a chosen language tag and reads back what its widgets would be called
 * aloud. One test compares exact German names for a list of controls; the other walks every button
 * and slider in eight languages and asks only that something can be said. Both set the tag before
 * the game is built.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "schermen_fixture.h"

namespace {

struct Naam {
  const char* widget;
  const char* naam;
};

TEST(ToegankelijkeNamen, ControlsWithoutWordsOfTheLanguageAreNamedInIt) {
  SchermenOpBal spel;
  // A tag with a region still has to give the plain German names, with no match needed for the
  // region.
  spel.device.SetLanguageTag("de-AT");
  spel.BouwLatereStart();
  const Naam namen[] = {
      {"KleurRood", "Bildschirmfarbe: Rot"}, {"KleurGroen", "Bildschirmfarbe: Grün"},
      {"KleurBlauw", "Bildschirmfarbe: Blau"}, {"KleurGrijs", "Bildschirmfarbe: Grau"},
      {"KleurZwart", "Bildschirmfarbe: Schwarz"}, {"SpelSchaal", "Fortschritt"},
      {"MenuKnop", "Menü"}, {"HintKnop", "Tipp"}, {"WinkelKnop", "Dieses Spiel im App-Store"},
      {"PrivacyKnop", "Datenschutz"}, {"TavrinSpel3", "Anderes Spiel 3"},
      {"OngedaanKnop", "Rückgängig"}, {"OpnieuwKnop", "Wiederholen"},
  };
  const scene::Widgets& w = spel.platform.widgets;
  for (const Naam& n : namen) {
    const auto h = w.Find(n.widget);
    ASSERT_NE(h, scene::kNoWidget) << n.widget;
    EXPECT_EQ(w.AccessibleName(h), n.naam) << n.widget;
  }
}

// Once the menu has set its labels, every button says what it is: by its text or its name.
TEST(ToegankelijkeNamen, EveryButtonHasANameInEveryLanguage) {
  for (const char* tag : {"en", "nl", "fr-CA", "es", "pt-BR", "de", "it", "sv-SE"}) {
    SchermenOpBal spel;
    spel.device.SetLanguageTag(tag);
    spel.BouwLatereStart();
    ASSERT_TRUE(spel.Druk(spel.Panelen().MenuKnop()));
    const scene::Widgets& w = spel.platform.widgets;
    for (std::int32_t i = 0; i < w.Count(); ++i) {
      const scene::WidgetHandle h = w.At(i);
      if (w.Kind(h) != scene::WidgetKind::Button && w.Kind(h) != scene::WidgetKind::Slider) continue;
      // Visible text is enough by itself: this fails only when text and name are both empty.
      EXPECT_FALSE(w.Text(h).empty() && w.AccessibleName(h).empty()) << tag << ": " << w.Name(h);
    }
  }
}

}  // namespace
