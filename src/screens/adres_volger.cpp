/*
 * Keeps the page's address and the puzzle on screen in step. A given address, picked up at the
 * scene's start or in a later frame, goes to Besluit, which stays, opens the puzzle, asks first or
 * shows a note. Vraag stores the number in gevraagd_ before it shows the question, and the go
 * button reads it from there. Staying hides the question and writes the current puzzle's address
 * back.
 */
#include "screens/adres_volger.h"

#include "puzzles/dag_markeringen.h"
#include "puzzles/puzzel_adres.h"
#include "screens/teksten.h"

namespace {
// Long enough to read the note twice.
constexpr double kMeldingSeconden = 4;
}  // namespace

AdresVolger::AdresVolger(scene::Platform& platform, OpslagSpellen& voortgang) : platform_(platform), voortgang_(voortgang) {
  scene::Widgets& w = platform_.widgets;
  const Taal taal = TaalVanCode(platform_.device.LanguageTag());
  VraagCanvas = w.Create(scene::WidgetKind::Panel, scene::kNoWidget, "AdresVraagCanvas");
  VraagText = w.Create(scene::WidgetKind::Label, VraagCanvas, "AdresVraagText");
  w.SetText(VraagText, Tekst(TekstSleutel::AdresVraag, taal));
  BlijfKnop = w.Create(scene::WidgetKind::Button, VraagCanvas, "AdresBlijfKnop");
  w.SetText(BlijfKnop, Tekst(TekstSleutel::AdresBlijf, taal));
  w.Bind(BlijfKnop, [this] { Blijf(); });
  GaKnop = w.Create(scene::WidgetKind::Button, VraagCanvas, "AdresGaKnop");
  // The number comes with the question.
  w.SetText(GaKnop, Tekst(TekstSleutel::AdresGa, taal));
  // Reads gevraagd_ when pressed, not when bound, so this one binding serves whatever number Vraag
  // stored last.
  w.Bind(GaKnop, [this] { voortgang_.GaNaarSpel(gevraagd_); });
  w.SetShown(VraagCanvas, false);
  MeldingCanvas = w.Create(scene::WidgetKind::Panel, scene::kNoWidget, "AdresMeldingCanvas");
  MeldingText = w.Create(scene::WidgetKind::Label, MeldingCanvas, "AdresMeldingText");
  w.SetShown(MeldingCanvas, false);
}

// Next, previous, the list, a failure back to 52 and another tab's move all start the scene
// again: the address follows whatever it plays.
void AdresVolger::BijStart() {
  if (std::optional<std::string> gegeven = platform_.device.TakeGivenAddress()) {
    Besluit(*gegeven);
  } else {
    platform_.device.ReplaceAddress(AdresVan(voortgang_.Bord.SpelNummer));
  }
}

scene::WidgetHandle AdresVolger::WegTerug() const {
  // The button itself tells whether the question is open, so there is no separate flag to keep in
  // step with the panel.
  return platform_.widgets.Pressable(BlijfKnop) ? BlijfKnop : scene::kNoWidget;
}

void AdresVolger::Volg() {
  if (std::optional<std::string> gegeven = platform_.device.TakeGivenAddress()) Besluit(*gegeven);
}

void AdresVolger::Besluit(const std::string& fragment) {
  const GelezenAdres adres = LeesAdres(fragment);
  switch (BeslisAdres(adres, voortgang_.Bord, VandaagsDag(platform_.device))) {
    case AdresBesluit::Blijf:
      Blijf();
      break;
    case AdresBesluit::Open:
      // The address is not written here: the move starts the scene again, and BijStart does it
      // there.
      voortgang_.GaNaarSpel(adres.nummer);
      break;
    case AdresBesluit::Vraag:
      Vraag(adres.nummer);
      break;
    case AdresBesluit::Meld:
      Meld(TekstSleutel::AdresOngeldig);
      break;
    case AdresBesluit::AndereDag:
      Meld(TekstSleutel::AdresAndereDag);
      break;
  }
}

void AdresVolger::Vraag(int nummer) {
  gevraagd_ = nummer;
  scene::Widgets& w = platform_.widgets;
  w.SetText(GaKnop, Tekst(TekstSleutel::AdresGa, TaalVanCode(platform_.device.LanguageTag())) + std::to_string(nummer));
  w.SetShown(VraagCanvas, true);
}

void AdresVolger::Meld(TekstSleutel tekst) {
  // Closes a question that is still open and puts the address back, so that the note does not
  // appear beside a question about an older address.
  Blijf();
  platform_.widgets.SetText(MeldingText, Tekst(tekst, TaalVanCode(platform_.device.LanguageTag())));
  platform_.widgets.SetShown(MeldingCanvas, true);
  // The first step waits, the second hides the note only if no newer one came. With notes at 0 s
  // and 3 s, the first routine wakes at 4 s, finds 1 against 2 and leaves the panel alone; the
  // second hides it at 7 s.
  platform_.routines.Start([this, melding = ++meldingen_, stap = 0]() mutable {
    if (stap++ == 0) return scene::Resume::After(kMeldingSeconden);
    if (melding == meldingen_) platform_.widgets.SetShown(MeldingCanvas, false);
    return scene::Resume::End();
  });
}

// The puzzle on screen plays on as it was; the address says so again.
void AdresVolger::Blijf() {
  platform_.widgets.SetShown(VraagCanvas, false);
  platform_.device.ReplaceAddress(AdresVan(voortgang_.Bord.SpelNummer));
}
