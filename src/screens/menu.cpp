#include <algorithm>
#include <string>

#include "screens/spel_opzet.h"
#include "puzzles/opslag_spellen.h"
#include "screens/teksten.h"

// The panels over the ball. The background sits high while a panel is open and low behind
// the ball while the game is shown.
namespace {
constexpr scene::Vec3 kAchtergrondPaneel{0, 6, 0};
constexpr scene::Vec3 kAchtergrondSpel{0, 1, 0};
}  // namespace

void SpelOpzet::PresenteerMenu() {
  scene::Widgets& scherm = platform_.widgets;
  platform_.scene.SetLocalPosition(Achtergrond, kAchtergrondPaneel);
  scherm.SetShown(KnoppenCanvas, false);
  scherm.SetShown(MenuCanvas, true);

  // Asked anew every time, so a change of device language shows at the next opening.
  const Taal taal = TaalVanCode(platform_.device.LanguageTag());
  const std::string nummer = std::to_string(voortgang_.Bord.SpelNummer);
  scherm.SetText(KopText, Tekst(TekstSleutel::MenuTitel, taal) + nummer);
  scherm.SetText(BalkText, Tekst(TekstSleutel::VoortgangsBalk, taal));
  scherm.SetText(TerugText, Tekst(TekstSleutel::TerugNaarSpel, taal));
  scherm.SetText(TerugNaarSpelText, Tekst(TekstSleutel::TerugNaarSpel, taal));
  scherm.SetText(FelicitatieText, Tekst(TekstSleutel::Felicitatie, taal) + nummer);
  scherm.SetText(HerstartSpelKnop, Tekst(TekstSleutel::HerstartSpel, taal));
  scherm.SetText(TavrinKnopText, Tekst(TekstSleutel::MeerSpellen, taal));
  scherm.SetText(VolgendSpelText, Tekst(TekstSleutel::VolgendSpel, taal));
  scherm.SetText(VorigSpelText, Tekst(TekstSleutel::VorigSpel, taal));
  scherm.SetText(TavrinTerugText, Tekst(TekstSleutel::MeerSpellenTerug, taal));
  scherm.SetText(LijstKnop, Tekst(TekstSleutel::SpelLijst, taal));
  scherm.SetText(SpelLijstTitel, Tekst(TekstSleutel::SpelLijstTitel, taal));
  scherm.SetText(SpelLijstTerug, Tekst(TekstSleutel::MeerSpellenTerug, taal));

  // Wrongly thick lines count against the right ones; the bar never goes below empty.
  const int goed = std::max(0, voortgang_.Bord.BasisFoutTeller - voortgang_.Bord.FoutTeller);
  GoedGehalte = static_cast<float>(goed);
  scherm.SetSliderMaximum(SpelSchaal, static_cast<float>(voortgang_.Bord.BasisFoutTeller));
  scherm.SetSliderValue(SpelSchaal, GoedGehalte);

  const bool opgelost = voortgang_.Bord.FoutTeller == 0;
  scherm.SetShown(KopText, !opgelost);
  scherm.SetShown(BalkText, !opgelost);
  scherm.SetShown(FelicitatieText, opgelost);
}

void SpelOpzet::TerugNaarSpel() {
  scene::Widgets& scherm = platform_.widgets;
  platform_.scene.SetLocalPosition(Achtergrond, kAchtergrondSpel);
  scherm.SetShown(MenuCanvas, false);
  scherm.SetShown(StartUitlegCanvas, false);
  platform_.scene.SetShown(Centrum, true);
  scherm.SetShown(KnoppenCanvas, true);
  // A solved board stays closed to presses whenever it is shown.
  platform_.scene.SetShown(BlokkadeVoorgrond, voortgang_.Bord.FoutTeller == 0);
  ZetKnoppenBijwerken();
}

void SpelOpzet::PresenteerUitleg() {
  scene::Widgets& scherm = platform_.widgets;
  platform_.scene.SetLocalPosition(Achtergrond, kAchtergrondPaneel);
  scherm.SetShown(MenuCanvas, false);
  scherm.SetShown(StartUitlegCanvas, true);
  uitleg_van_lijst_ = false;
  const Taal taal = TaalVanCode(platform_.device.LanguageTag());
  scherm.SetText(UitlegText, Tekst(TekstSleutel::Welkom, taal));
  scherm.SetText(DetailUitlegText, Tekst(TekstSleutel::Regels, taal));
  scherm.SetText(TerugNaarSpelText, Tekst(TekstSleutel::TerugNaarSpel, taal));
}

void SpelOpzet::HetBegin() {
  StartRoutine([this, stap = 0]() mutable {
    if (stap++ == 0) return scene::Resume::After(2.5);
    PresenteerUitleg();
    return scene::Resume::End();
  });
}

void SpelOpzet::NaarSpellenTavrin() {
  platform_.widgets.SetShown(MenuCanvas, false);
  platform_.widgets.SetShown(TavrinSpellenCanvas, true);
  platform_.widgets.SetShown(KnoppenCanvas, false);
}

// Deliberately leaves the labels, the bar, the button panel and the background alone.
void SpelOpzet::TerugnaarMenu() {
  platform_.widgets.SetShown(TavrinSpellenCanvas, false);
  platform_.widgets.SetShown(MenuCanvas, true);
}
