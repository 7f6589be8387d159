#include <string>
#include <utility>

#include "puzzles/catalogus.h"
#include "screens/spel_opzet.h"
#include "screens/teksten.h"
#include "screens/uitspraken.h"

namespace {
// The current puzzle's number and ring in the colour of the focus outline and the progress bar.
constexpr scene::Rgba kHuidig{1.0F, 0.85F, 0.1F, 1};
constexpr scene::Rgba kAnder{1, 1, 1, 1};
}  // namespace

// Opened from the menu, over the same background, with the texts the menu set; the button
// panel stays hidden.
void SpelOpzet::NaarSpelLijst() {
  scene::Widgets& scherm = platform_.widgets;
  scherm.SetShown(MenuCanvas, false);
  scherm.SetShown(SpelLijstCanvas, true);
  const Taal taal = TaalVanCode(platform_.device.LanguageTag());
  for (int n = 1; n <= AantalPuzzels; ++n) {
    const bool huidig = n == voortgang_.Bord.SpelNummer;
    scherm.SetColour(SpelLijstNummers[n], huidig ? kHuidig : kAnder);
    scherm.SetShown(SpelLijstVinkjes[n], voortgang_.IsOpgelost(n));
    // The colour and the tick, in words.
    scherm.SetAccessibleName(SpelLijstNummers[n], NaamLijstCel(n, voortgang_.IsOpgelost(n), huidig, taal));
  }
  const int meer = voortgang_.HoogsteGemaakt();
  scherm.SetText(SpelLijstMeer, Tekst(TekstSleutel::MeerGemaakt, taal) + std::to_string(meer) + "\n" +
                                    Tekst(TekstSleutel::GemaaktOpgelost, taal) +
                                    std::to_string(voortgang_.GemaaktOpgelost()));
  scherm.SetColour(SpelLijstMeer, meer == voortgang_.Bord.SpelNummer ? kHuidig : kAnder);
  scherm.SetShown(SpelLijstDelen, platform_.device.SharingWay() != scene::Device::Sharing::None);
  scherm.SetShown(SpelLijstGedeeld, false);
  const int nieuw = voortgang_.NieuwGemaakt();
  scherm.SetShown(SpelLijstNieuw, nieuw != 0);
  if (nieuw != 0) scherm.SetText(SpelLijstNieuw, Tekst(TekstSleutel::NieuwGemaakt, taal) + std::to_string(nieuw));
}

void SpelOpzet::KiesSpel(int nummer) {
  if (nummer != voortgang_.Bord.SpelNummer) {
    voortgang_.GaNaarSpel(nummer);
    return;
  }
  platform_.widgets.SetShown(SpelLijstCanvas, false);
  TerugNaarSpel();
}

void SpelOpzet::UitlegVanLijst() {
  platform_.widgets.SetShown(SpelLijstCanvas, false);
  PresenteerUitleg();
  uitleg_van_lijst_ = true;
  platform_.widgets.SetText(TerugNaarSpelText,
                            Tekst(TekstSleutel::TerugNaarLijst, TaalVanCode(platform_.device.LanguageTag())));
}

void SpelOpzet::SluitUitleg() {
  if (!std::exchange(uitleg_van_lijst_, false)) {
    TerugNaarSpel();
    return;
  }
  platform_.widgets.SetShown(StartUitlegCanvas, false);
  platform_.widgets.SetShown(SpelLijstCanvas, true);
}

void SpelOpzet::TerugVanSpelLijst() {
  platform_.widgets.SetShown(SpelLijstCanvas, false);
  platform_.widgets.SetShown(MenuCanvas, true);
}
