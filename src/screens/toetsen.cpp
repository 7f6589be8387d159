#include "screens/toetsen.h"

#include <limits>
#include <utility>

#include "play/cursor.h"
#include "play/rotatie.h"
#include "screens/spel_scene.h"
#include "screens/uitspraken.h"

namespace {

// The keys press a line as no finger does: a pointer of their own.
constexpr int kToetsAanwijzer = std::numeric_limits<int>::min();
// A key zooms as fingers closing or spreading by 50 pixels would.
constexpr float kZoomStap = 50;
// Long enough to follow with the eye, short enough for keys held down.
constexpr double kDraaiDuur = 0.2;
// Magenta on the white discs: apart from the numbers' red and grey, the hint's yellow and
// every ball colour.
constexpr scene::Rgba kCursorKleur{0.9F, 0.1F, 0.8F, 1};

Taal TaalVan(const scene::Platform& platform) { return TaalVanCode(platform.device.LanguageTag()); }

}  // namespace

bool ToetsBediening::Speelbaar() const {
  return spel_.BordNeemtTikken() && spel_.platform.widgets.Shown(spel_.Panelen()->KnoppenCanvas()) &&
         spel_.platform.scene.Shown(spel_.Beeld()->Centrum());
}

scene::Quat ToetsBediening::BalNu() const { return spel_.platform.scene.LocalRotation(spel_.Beeld()->Centrum()); }

void ToetsBediening::Zeg(std::string tekst) {
  uitspraak_ = std::move(tekst);
  ++teller_;
}

void ToetsBediening::Focus(bool heeft) {
  focus_ = heeft;
  ToonCursor();
  if (heeft && getoond_) Zeg(ZegLijn(spel_.voortgang.Bord, lijn_, TaalVan(spel_.platform)));
}

void ToetsBediening::ToonCursor() {
  if (!spel_.BordNeemtTikken()) {
    getoond_ = false;
    return;
  }
  scene::SceneGraph& g = spel_.platform.scene;
  if (lijn_ == 0) {
    // The line nearest the middle of the view the player has turned the ball to.
    const scene::Vec3 naarCamera = scene::Normalized(spel_.platform.camera.position);
    float beste = -2;
    for (int n = 1; n <= AantalStrepen; ++n) {
      const float d = scene::Dot(scene::Normalized(scene::Rotate(BalNu(), LijnMidden(n))), naarCamera);
      if (d > beste) beste = d, lijn_ = n;
    }
  }
  if (merk_[0] == scene::kNone) {
    const scene::MaterialId kleur = g.MaterialNamed("Cursor", kCursorKleur);
    for (scene::Handle& merk : merk_) {
      merk = g.Create(scene::Shape::Bullet, spel_.Beeld()->Centrum());
      g.SetMaterial(merk, kleur);
      g.SetLocalScale(merk, {0.2F, 0.2F, 0.2F});
    }
  }
  // A marker near each end of the line, clear of its middle, where a bullet or a hint shows.
  const scene::Vec3 midden = LijnMidden(lijn_);
  const auto einden = LijnHoekpunten(lijn_);
  for (int k = 0; k < 2; ++k) {
    g.SetLocalPosition(merk_[k], midden + (einden[k] - midden) * 0.7F);
    g.SetShown(merk_[k], focus_);
  }
  getoond_ = focus_;
}

void ToetsBediening::DraaiNaarCursor() {
  scene::Platform& p = spel_.platform;
  const scene::Handle centrum = spel_.Beeld()->Centrum();
  doel_ = CursorInBeeld(draait_ ? doel_ : BalNu(), lijn_, p.camera);
  if (p.device.PrefersReducedMotion()) {
    p.scene.SetLocalRotation(centrum, doel_);
    draait_ = false;
    return;
  }
  draai_tot_ = p.clock.Now() + kDraaiDuur;
  if (draait_) return;
  draait_ = true;
  p.routines.Start([this, centrum, vorige = p.clock.Now()]() mutable {
    scene::Platform& pf = spel_.platform;
    // A hint turns the ball its own way: the cursor's turn gives way.
    if (spel_.HintLoopt()) {
      draait_ = false;
      return scene::Resume::End();
    }
    const double nu = pf.clock.Now();
    // Each frame covers its share of what is left of the turn until its end.
    const double over = draai_tot_ - vorige;
    const float deel = over <= 0 ? 1.0F : static_cast<float>(std::min(1.0, (nu - vorige) / over));
    vorige = nu;
    pf.scene.SetLocalRotation(centrum, deel >= 1 ? doel_ : TussenStand(pf.scene.LocalRotation(centrum), doel_, deel));
    if (deel >= 1) {
      draait_ = false;
      return scene::Resume::End();
    }
    return scene::Resume::NextFrame();
  });
}

bool ToetsBediening::Druk(Toets toets) {
  // While a hint runs the board is the hint's, as it is closed to taps.
  if (!Speelbaar() || spel_.HintLoopt()) return false;
  scene::Platform& p = spel_.platform;
  const BordStand& bord = spel_.voortgang.Bord;
  const Taal taal = TaalVan(p);
  if (!getoond_) ToonCursor();
  switch (toets) {
    case Toets::Op:
    case Toets::Neer:
    case Toets::Links:
    case Toets::Rechts: {
      const Pijl pijl = toets == Toets::Op ? Pijl::Op : toets == Toets::Neer ? Pijl::Neer : toets == Toets::Links ? Pijl::Links : Pijl::Rechts;
      lijn_ = CursorStap(lijn_, pijl, {draait_ ? doel_ : BalNu(), p.camera});
      cijfer_ = 0;
      break;
    }
    case Toets::VolgendCijfer:
    case Toets::VorigCijfer: {
      const int vanaf = cijfer_ != 0 ? cijfer_ : DeTopologie().LijnSchijven[lijn_][0];
      const int schijf = VolgendOpenCijfer(bord, vanaf, toets == Toets::VolgendCijfer);
      if (schijf == 0) break;
      cijfer_ = schijf;
      lijn_ = CursorLijnVan(bord, schijf);
      break;
    }
    case Toets::Wissel: {
      // Exactly a tap: a press that neither moves nor lasts, on the line's press target, so
      // the platform and the line's handler decide as they do for a finger.
      const int voor = bord.SpeelWaarden[lijn_];
      p.PressBegin(kToetsAanwijzer, spel_.Beeld()->StreepVerzameling()[lijn_][3], {});
      p.PressEnd(kToetsAanwijzer, {});
      if (bord.SpeelWaarden[lijn_] != voor) Zeg(ZegStand(bord.SpeelWaarden[lijn_], taal));
      return true;
    }
    case Toets::Inzoomen:
    case Toets::Uitzoomen:
      p.camera.field_of_view = GeknepenOpening(p.camera.field_of_view, toets == Toets::Inzoomen ? -kZoomStap : kZoomStap);
      return true;
  }
  DraaiNaarCursor();
  ToonCursor();
  Zeg(ZegLijn(bord, lijn_, taal));
  return true;
}

std::vector<ToetsBediening::Toets> ToetsBediening::WegNaar(int lijn) const {
  std::vector<Toets> weg;
  if (spel_.Beeld() == nullptr || lijn_ == 0) return weg;
  for (const Pijl pijl : CursorWeg(lijn_, lijn, draait_ ? doel_ : BalNu(), spel_.platform.camera)) {
    weg.push_back(pijl == Pijl::Op ? Toets::Op : pijl == Pijl::Neer ? Toets::Neer : pijl == Pijl::Links ? Toets::Links : Toets::Rechts);
  }
  return weg;
}

void ToetsBediening::NaKnop(scene::WidgetHandle knop) {
  // The search's end hands the buttons back at once when it found nothing.
  if (spel_.BordNeemtTikken() && knop == spel_.Panelen()->HintKnop() && spel_.platform.widgets.Usable(knop)) {
    Zeg(ZegGeenHint(TaalVan(spel_.platform)));
  }
}

void ToetsBediening::Kijk(int scene) {
  const Panelen* panelen = spel_.Panelen();
  if (panelen == nullptr) return;
  const scene::Platform& p = spel_.platform;
  const BordStand& bord = spel_.voortgang.Bord;
  const Taal taal = TaalVan(p);
  if (scene != scene_) {
    // A new scene: its objects are new, and a new puzzle starts the cursor afresh.
    scene_ = scene;
    merk_[0] = merk_[1] = scene::kNone;
    draait_ = false;
    lijn_ = 0;
    cijfer_ = 0;
    hint_liep_ = false;
    gebouwd_ = false;
    if (!spel_.BordNeemtTikken() && !p.widgets.Shown(panelen->KnoppenCanvas())) {
      wachtte_ = true;
      Zeg(ZegGemaaktWordt(bord.SpelNummer, taal));
    }
  }
  if (!spel_.BordNeemtTikken()) return;
  if (!gebouwd_) {
    gebouwd_ = true;
    opgelost_ = bord.FoutTeller == 0;
    if (wachtte_) Zeg(ZegGemaaktKlaar(bord.SpelNummer, taal));
    wachtte_ = false;
    ToonCursor();
  }
  const bool loopt = spel_.HintLoopt();
  const int STNR = spel_.HintSpeler()->Werk().STNR;
  if (hint_liep_ && !loopt && STNR != 0) {
    Zeg(ZegHint(bord, STNR, taal));
    if (getoond_) {
      lijn_ = STNR;
      ToonCursor();
    }
  }
  hint_liep_ = loopt;
  const bool opgelost = bord.FoutTeller == 0;
  if (opgelost && !opgelost_) Zeg(ZegOpgelost(bord.SpelNummer, taal));
  opgelost_ = opgelost;
}
