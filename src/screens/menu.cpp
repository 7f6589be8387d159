/*
 * Moves the player between the button panel, the menu, the explanation and the other games by
 * showing one canvas and hiding the ones it replaces. No record is kept of the open panel, so each
 * method names the canvases it hides. PresenteerMenu also writes texts for panels reached from the
 * menu, such as the back buttons and the list's title, which is why those panels can open without
 * setting them again.
 */
#include <algorithm>
#include <string>

#include "screens/panelen.h"
#include "screens/teksten.h"

void Panelen::PresenteerMenu(const BordStand& bord) {
  scene::Widgets& scherm = platform_.widgets;
  scherm.SetShown(KnoppenCanvas_, false);
  scherm.SetShown(MenuCanvas_, true);

  // Asked anew every time, so a change of device language shows at the next opening.
  const Taal taal = TaalVanCode(platform_.device.LanguageTag());
  const std::string nummer = std::to_string(bord.SpelNummer);
  scherm.SetText(KopText_, Tekst(TekstSleutel::MenuTitel, taal) + nummer);
  scherm.SetText(BalkText_, Tekst(TekstSleutel::VoortgangsBalk, taal));
  scherm.SetText(TerugText_, Tekst(TekstSleutel::TerugNaarSpel, taal));
  scherm.SetText(TerugNaarSpelText_, Tekst(TekstSleutel::TerugNaarSpel, taal));
  scherm.SetText(FelicitatieText_, Tekst(TekstSleutel::Felicitatie, taal) + nummer);
  scherm.SetText(HerstartSpelKnop_, Tekst(TekstSleutel::HerstartSpel, taal));
  scherm.SetText(TavrinKnopText_, Tekst(TekstSleutel::MeerSpellen, taal));
  scherm.SetText(VolgendSpelText_, Tekst(TekstSleutel::VolgendSpel, taal));
  scherm.SetText(VorigSpelText_, Tekst(TekstSleutel::VorigSpel, taal));
  scherm.SetText(TavrinTerugText_, Tekst(TekstSleutel::MeerSpellenTerug, taal));
  scherm.SetText(LijstKnop_, Tekst(TekstSleutel::SpelLijst, taal));
  scherm.SetText(SpelLijstTitel_, Tekst(TekstSleutel::SpelLijstTitel, taal));
  scherm.SetText(SpelLijstTerug_, Tekst(TekstSleutel::MeerSpellenTerug, taal));

  // Wrongly thick lines count against the right ones; the bar never goes below empty.
  const int goed = std::max(0, bord.BasisFoutTeller - bord.FoutTeller);
  // With BasisFoutTeller 40 and FoutTeller 10 the bar stands at 30 of 40; with FoutTeller 45 it
  // stands at 0, not at -5.
  GoedGehalte_ = static_cast<float>(goed);
  scherm.SetSliderMaximum(SpelSchaal_, static_cast<float>(bord.BasisFoutTeller));
  scherm.SetSliderValue(SpelSchaal_, GoedGehalte_);

  // The title with the bar's caption and the congratulation take turns; the slider itself stays in
  // both cases, full once FoutTeller is 0.
  const bool opgelost = bord.FoutTeller == 0;
  scherm.SetShown(KopText_, !opgelost);
  scherm.SetShown(BalkText_, !opgelost);
  scherm.SetShown(FelicitatieText_, opgelost);
}

void Panelen::TerugNaarSpel() {
  platform_.widgets.SetShown(MenuCanvas_, false);
  platform_.widgets.SetShown(StartUitlegCanvas_, false);
  platform_.widgets.SetShown(KnoppenCanvas_, true);
}

void Panelen::PresenteerUitleg() {
  scene::Widgets& scherm = platform_.widgets;
  scherm.SetShown(MenuCanvas_, false);
  scherm.SetShown(StartUitlegCanvas_, true);
  // Cleared here so that an explanation opened outside the list does not lead back to it;
  // UitlegVanLijst sets it again after this call.
  uitleg_van_lijst_ = false;
  const Taal taal = TaalVanCode(platform_.device.LanguageTag());
  scherm.SetText(UitlegText_, Tekst(TekstSleutel::Welkom, taal));
  scherm.SetText(DetailUitlegText_, Tekst(TekstSleutel::Regels, taal));
  scherm.SetText(TerugNaarSpelText_, Tekst(TekstSleutel::TerugNaarSpel, taal));
}

void Panelen::NaarSpellenTavrin() {
  platform_.widgets.SetShown(MenuCanvas_, false);
  platform_.widgets.SetShown(TavrinSpellenCanvas_, true);
  platform_.widgets.SetShown(KnoppenCanvas_, false);
}

// Deliberately leaves the labels, the bar and the button panel alone.
void Panelen::TerugnaarMenu() {
  platform_.widgets.SetShown(TavrinSpellenCanvas_, false);
  platform_.widgets.SetShown(MenuCanvas_, true);
}
