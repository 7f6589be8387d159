/*
 * Creates the widgets of the game scene canvas by canvas and stores their handles, which the other
 * Panelen methods then show, fill and disable. Maak must therefore run before any of those.
 * Captions that depend on the board or the progress are completed when their panel opens. Maak
 * hides each canvas except the button panel once its contents exist. WegTerug finds the way back
 * by asking the widgets which button can be pressed, so no separate record of the open panel has
 * to be kept in step.
 */
#include "screens/panelen.h"

#include <string>

#include "screens/teksten.h"

namespace {

using scene::WidgetKind;

// An empty text is allowed: the caption then comes later, or the button shows something other than
// text. Such a button needs an accessible name or a later SetText to be announced as anything
// useful.
scene::WidgetHandle Knop(scene::Widgets& w, scene::WidgetHandle panel, const std::string& name, const std::string& text) {
  const scene::WidgetHandle b = w.Create(WidgetKind::Button, panel, name);
  w.SetText(b, text);
  return b;
}

}  // namespace

void Panelen::Maak() {
  scene::Widgets& w = platform_.widgets;
  // The names of controls whose caption comes with the scene are in the device's language of
  // the scene start; every change of puzzle starts the scene again.
  const Taal taal = TaalVanCode(platform_.device.LanguageTag());
  // Takes the language by value, so all names given in one run of Maak are in the same language.
  const auto noem = [&w, taal](scene::WidgetHandle h, TekstSleutel naam) { w.SetAccessibleName(h, Tekst(naam, taal)); };
  KnoppenCanvas_ = w.Create(WidgetKind::Panel, scene::kNoWidget, "KnoppenCanvas");
  MenuKnop_ = Knop(w, KnoppenCanvas_, "MenuKnop", "MENU");
  noem(MenuKnop_, TekstSleutel::NaamMenu);
  // Undo and redo between the two, with arrows for faces and Ctrl or Cmd with Z for keys.
  OngedaanKnop_ = Knop(w, KnoppenCanvas_, "OngedaanKnop", "");
  noem(OngedaanKnop_, TekstSleutel::NaamOngedaan);
  w.SetShortcut(OngedaanKnop_, "Z");
  OpnieuwKnop_ = Knop(w, KnoppenCanvas_, "OpnieuwKnop", "");
  noem(OpnieuwKnop_, TekstSleutel::NaamOpnieuw);
  w.SetShortcut(OpnieuwKnop_, "Shift+Z");
  HintKnop_ = Knop(w, KnoppenCanvas_, "HintKnop", "HINT");
  noem(HintKnop_, TekstSleutel::NaamHint);

  MenuCanvas_ = w.Create(WidgetKind::Panel, scene::kNoWidget, "MenuCanvas");
  KopText_ = w.Create(WidgetKind::Label, MenuCanvas_, "KopText");
  FelicitatieText_ = w.Create(WidgetKind::Label, MenuCanvas_, "FelicitatieText");
  BalkText_ = w.Create(WidgetKind::Label, MenuCanvas_, "BalkText");
  SpelSchaal_ = w.Create(WidgetKind::Slider, MenuCanvas_, "SpelSchaal");
  noem(SpelSchaal_, TekstSleutel::NaamVoortgang);
  // The empty captions from here to LijstKnop_ are filled by PresenteerMenu at each opening, in
  // the language of that moment.
  TerugText_ = Knop(w, MenuCanvas_, "TerugText", "");
  HerstartSpelKnop_ = Knop(w, MenuCanvas_, "HerstartSpelKnop", "");
  VorigSpelText_ = Knop(w, MenuCanvas_, "VorigSpelText", "");
  VolgendSpelText_ = Knop(w, MenuCanvas_, "VolgendSpelText", "");
  TavrinKnopText_ = Knop(w, MenuCanvas_, "TavrinKnopText", "");
  LijstKnop_ = Knop(w, MenuCanvas_, "LijstKnop", "");

  // The colour buttons, each with its marker of the chosen scheme, sit on the menu.
  const char* kleuren[5] = {"Rood", "Groen", "Blauw", "Grijs", "Zwart"};
  // Runs parallel to kleuren: both must keep the order of the scheme numbers, or a button would be
  // announced as another colour than the one it stands for.
  const TekstSleutel namen[5] = {TekstSleutel::NaamKleurRood, TekstSleutel::NaamKleurGroen, TekstSleutel::NaamKleurBlauw,
                                 TekstSleutel::NaamKleurGrijs, TekstSleutel::NaamKleurZwart};
  // Index k holds scheme k + 1: red is scheme 1 at index 0, black is scheme 5 at index 4.
  // KleurKnop and ToonDuim subtract the 1 again.
  for (std::size_t k = 0; k < 5; ++k) {
    KleurKnoppen_[k] = Knop(w, MenuCanvas_, std::string("Kleur") + kleuren[k], "");
    noem(KleurKnoppen_[k], namen[k]);
    // No marker is hidden here; ToonDuim leaves just one showing once a scheme is restored or
    // chosen.
    Duimen_[k] = w.Create(WidgetKind::Image, KleurKnoppen_[k], std::string("Duim") + kleuren[k]);
  }
  WinkelKnop_ = Knop(w, MenuCanvas_, "WinkelKnop", "\u2605");
  noem(WinkelKnop_, TekstSleutel::NaamWinkel);
  PrivacyKnop_ = Knop(w, MenuCanvas_, "PrivacyKnop", "Privacy");
  noem(PrivacyKnop_, TekstSleutel::NaamPrivacy);
  w.SetShown(MenuCanvas_, false);

  StartUitlegCanvas_ = w.Create(WidgetKind::Panel, scene::kNoWidget, "StartUitlegCanvas");
  UitlegText_ = w.Create(WidgetKind::Label, StartUitlegCanvas_, "UitlegText");
  DetailUitlegText_ = w.Create(WidgetKind::Label, StartUitlegCanvas_, "DetailUitlegText");
  // This one button serves two ways back. PresenteerUitleg captions it for the game, and
  // UitlegVanLijst then replaces that with the caption for the list.
  TerugNaarSpelText_ = Knop(w, StartUitlegCanvas_, "TerugNaarSpelText", "");
  w.SetShown(StartUitlegCanvas_, false);

  TavrinSpellenCanvas_ = w.Create(WidgetKind::Panel, scene::kNoWidget, "TavrinSpellenCanvas");
  for (int n = 1; n <= 9; ++n) {
    const scene::WidgetHandle b = Knop(w, TavrinSpellenCanvas_, "TavrinSpel" + std::to_string(n), "GAME " + std::to_string(n));
    w.SetAccessibleName(b, Tekst(TekstSleutel::NaamAnderSpel, taal) + std::to_string(n));
    // Game 1 goes to slot 0 and game 9 to slot 8, as TavrinSpelKnop(n) expects.
    TavrinSpelKnoppen_[static_cast<std::size_t>(n - 1)] = b;
  }
  TavrinTerugText_ = Knop(w, TavrinSpellenCanvas_, "TavrinTerugText", "");
  w.SetShown(TavrinSpellenCanvas_, false);

  SpelLijstCanvas_ = w.Create(WidgetKind::Panel, scene::kNoWidget, "SpelLijstCanvas");
  SpelLijstTitel_ = w.Create(WidgetKind::Label, SpelLijstCanvas_, "SpelLijstTitel");
  // Both arrays have AantalPuzzels + 1 slots, so the puzzle number is the index and slot 0 stays
  // unused.
  for (int n = 1; n <= AantalPuzzels; ++n) {
    const std::string nummer = std::to_string(n);
    SpelLijstNummers_[n] = Knop(w, SpelLijstCanvas_, "SpelLijstNummer" + nummer, nummer);
    // The tick is a child of its number button, and NaarSpelLijst decides at each opening whether
    // it shows.
    SpelLijstVinkjes_[n] = w.Create(WidgetKind::Image, SpelLijstNummers_[n], "SpelLijstVinkje" + nummer);
  }
  // Their captions, with the numbers, come as the list opens.
  SpelLijstMeer_ = Knop(w, SpelLijstCanvas_, "SpelLijstMeer", Tekst(TekstSleutel::MeerGemaakt, taal));
  SpelLijstNieuw_ = Knop(w, SpelLijstCanvas_, "SpelLijstNieuw", Tekst(TekstSleutel::NieuwGemaakt, taal));
  SpelLijstVandaag_ = Knop(w, SpelLijstCanvas_, "SpelLijstVandaag", Tekst(TekstSleutel::VandaagPuzzel, taal));
  SpelLijstVandaagVinkje_ = w.Create(WidgetKind::Image, SpelLijstVandaag_, "SpelLijstVandaagVinkje");
  SpelLijstUitleg_ = Knop(w, SpelLijstCanvas_, "SpelLijstUitleg", Tekst(TekstSleutel::SpelLijstUitleg, taal));
  SpelLijstDelen_ = Knop(w, SpelLijstCanvas_, "SpelLijstDelen", Tekst(TekstSleutel::Delen, taal));
  // Captioned by PresenteerMenu, as is the title above, because the list is opened from the menu.
  SpelLijstTerug_ = Knop(w, SpelLijstCanvas_, "SpelLijstTerug", "");
  SpelLijstGedeeld_ = w.Create(WidgetKind::Label, SpelLijstCanvas_, "SpelLijstGedeeld");
  w.SetShown(SpelLijstGedeeld_, false);
  // Last, under the list's ways: reading it never moves them.
  SpelLijstStatistiek_ = w.Create(WidgetKind::Label, SpelLijstCanvas_, "SpelLijstStatistiek");
  w.SetShown(SpelLijstCanvas_, false);
}

void Panelen::ToonSpelKnoppen(bool getoond) {
  for (const Widget knop : {MenuKnop_, HintKnop_, OngedaanKnop_, OpnieuwKnop_}) platform_.widgets.SetShown(knop, getoond);
}

// Undo and redo are left out on purpose of this call's reach: their state follows from the history
// and is set by StapKnoppenBruikbaar.
void Panelen::SpelKnoppenBruikbaar(bool bruikbaar) {
  platform_.widgets.SetUsable(HintKnop_, bruikbaar);
  platform_.widgets.SetUsable(MenuKnop_, bruikbaar);
}

void Panelen::StapKnoppenBruikbaar(bool terug, bool vooruit) {
  platform_.widgets.SetUsable(OngedaanKnop_, terug);
  platform_.widgets.SetUsable(OpnieuwKnop_, vooruit);
}

scene::WidgetHandle Panelen::WegTerug() const {
  // The first button that can be pressed wins, so the order matters only if more than one of these
  // panels were open. A new panel with its own way back has to be added here to answer Escape.
  for (const Widget terug : {TerugText_, TerugNaarSpelText_, TavrinTerugText_, SpelLijstTerug_}) {
    if (platform_.widgets.Pressable(terug)) return terug;
  }
  return scene::kNoWidget;
}
