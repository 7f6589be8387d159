#include "screens/tijd_teller.h"

#include "screens/spel_opzet.h"
#include "screens/statistiek_tekst.h"

TijdTeller::TijdTeller(scene::Platform& platform, OpslagSpellen& voortgang, const SpelOpzet& opzet, const AdresVolger& adres)
    : platform_(platform), voortgang_(voortgang), opzet_(opzet), adres_(adres), nummer_(voortgang.Bord.SpelNummer),
      gekeken_(platform.clock.Elapsed()), afgerond_(voortgang.Bord.FoutTeller == 0) {
  scene::Widgets& w = platform_.widgets;
  UitslagCanvas = w.Create(scene::WidgetKind::Panel, scene::kNoWidget, "UitslagCanvas");
  UitslagText = w.Create(scene::WidgetKind::Label, UitslagCanvas, "UitslagText");
  UitslagVolgend = w.Create(scene::WidgetKind::Button, UitslagCanvas, "UitslagVolgend");
  w.SetText(UitslagVolgend, Tekst(TekstSleutel::VolgendSpel, TaalVanCode(platform_.device.LanguageTag())));
  w.Bind(UitslagVolgend, [this] { voortgang_.SpelVooruit(); });
  w.SetShown(UitslagCanvas, false);
}

bool TijdTeller::Telt() const {
  const scene::Widgets& w = platform_.widgets;
  const scene::SceneGraph& g = platform_.scene;
  // The blocking foreground stands over a hint that runs and over a board closed as solved.
  return platform_.PageVisible() && opzet_.BouwKlaar() && !afgerond_ && voortgang_.Bord.FoutTeller != 0 &&
         w.Shown(opzet_.Panelen().KnoppenCanvas()) && g.Shown(opzet_.Beeld().Centrum()) &&
         !g.Shown(opzet_.Beeld().BlokkadeVoorgrond()) && !w.Shown(adres_.VraagCanvas);
}

void TijdTeller::Kijk() {
  SpeelStatistiek& statistiek = voortgang_.Statistiek();
  // A hint that ran at the last look and no longer does has been played out.
  const bool hint = opzet_.HintLoopt();
  if (hint_liep_ && !hint) statistiek.TelHint(nummer_);
  hint_liep_ = hint;

  if (opzet_.BouwKlaar() && voortgang_.Bord.FoutTeller == 0 && !afgerond_) {
    afgerond_ = true;
    ToonUitslag(statistiek.Opgelost(nummer_));
  }

  // The scene as it is now is the scene since the last frame or input.
  const bool telt = Telt();
  const double nu = platform_.clock.Elapsed();
  if (telt) statistiek.TelTijd(nummer_, nu - gekeken_);
  gekeken_ = nu;
  // Whatever stops the count (a panel, a hint, the page hidden) writes what it counted.
  if (telt_ && !telt) statistiek.Bewaar();
  telt_ = telt;

  if (platform_.widgets.Shown(UitslagCanvas) &&
      (platform_.PressesBegun() != drukken_ || !platform_.widgets.Shown(opzet_.Panelen().KnoppenCanvas()))) {
    VerbergUitslag();
  }
}

void TijdTeller::ToonUitslag(const Uitslag& uitslag) {
  scene::Widgets& w = platform_.widgets;
  w.SetText(UitslagText, UitslagZin(uitslag, TaalVanCode(platform_.device.LanguageTag())));
  w.SetShown(UitslagCanvas, true);
  drukken_ = platform_.PressesBegun();
  // A scene solves its board once, so this is its only banner.
  platform_.routines.Start([this, stap = 0]() mutable {
    if (stap++ == 0) return scene::Resume::After(kUitslagSeconden);
    VerbergUitslag();
    return scene::Resume::End();
  });
}

void TijdTeller::VerbergUitslag() { platform_.widgets.SetShown(UitslagCanvas, false); }
