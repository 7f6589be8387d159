#include "screens/spel_scene.h"

#include <string>

#include "screens/adres_volger.h"
#include "screens/panelen.h"
#include "screens/spel_opzet.h"
#include "play/rotatie.h"
#include "puzzles/dag_markeringen.h"
#include "puzzles/opslag_spellen.h"
#include "screens/teksten.h"
#include "screens/tijd_teller.h"

namespace {

using scene::Handle;
using scene::Rgba;
using scene::Shape;
using scene::WidgetKind;

struct SpelSceneInhoud : scene::SceneContent {
  SpelSceneInhoud(scene::Platform& platform, OpslagSpellen& voortgang)
      : panelen(platform), opzet(platform, voortgang, panelen) {}
  Panelen panelen;
  SpelOpzet opzet;
  std::unique_ptr<Rotatie> rotatie;
  // Only a scene that plays follows the address and counts its time.
  std::unique_ptr<AdresVolger> adres;
  std::unique_ptr<TijdTeller> tijd;
};

struct Materialen {
  scene::MaterialId schijf, streep, punt, drukdoel, stip;
};

// Materials outlive a reload, so each is made once and found by name afterwards.
Materialen MaakMaterialen(scene::SceneGraph& g, SpelOpzet& o) {
  BordBeeld::Materialen bord;
  bord.Zwart = g.MaterialNamed("Zwart", {0.08F, 0.08F, 0.1F, 1});
  bord.Blauw = g.MaterialNamed("Blauw", {0.16F, 0.36F, 0.72F, 1});
  bord.Rood = g.MaterialNamed("Rood", {0.72F, 0.18F, 0.16F, 1});
  bord.Groen = g.MaterialNamed("Groen", {0.18F, 0.55F, 0.28F, 1});
  bord.Grijs = g.MaterialNamed("Grijs", {0.45F, 0.46F, 0.5F, 1});
  bord.FoutRood = g.MaterialNamed("FoutRood", {0.95F, 0.1F, 0.1F, 1});
  bord.GoedGeel = g.MaterialNamed("GoedGeel", {1.0F, 0.85F, 0.1F, 1});
  o.GeefMaterialen(bord);
  return {g.MaterialNamed("schijf", {0.93F, 0.93F, 0.90F, 1}), g.MaterialNamed("streep", {0.15F, 0.15F, 0.2F, 1}),
          g.MaterialNamed("punt", {0.15F, 0.15F, 0.2F, 1}), g.MaterialNamed("drukdoel", {0, 0, 0, 0}),
          g.MaterialNamed("stip", {0.2F, 0.25F, 0.45F, 1})};
}

// The camera looks down on the ball from +y, where the hint turn brings its lines, from as
// far as lets the whole ball span 85% of the view's shorter side at the playing field of
// view, in portrait and landscape alike.
void PlaatsCamera(scene::Platform& platform) {
  constexpr float kBalStraal = 5;  // the sphere of the disc centres
  constexpr float kSpeelOpening = 50;
  platform.camera.position = {0, scene::FramingDistance(kBalStraal, 0.85F, kSpeelOpening, platform.view_aspect), 0};
}

void MaakBal(scene::Platform& platform, SpelOpzet& o, const Materialen& m) {
  scene::SceneGraph& g = platform.scene;
  g.Reserve(4200);
  PlaatsCamera(platform);
  // A resized window or a turned phone changes the view's shape.
  platform.EveryFrame([&platform] { PlaatsCamera(platform); });
  platform.camera.rotation = scene::LookRotation({0, -1, 0}, {0, 0, -1});
  platform.camera.field_of_view = 50;

  const scene::MaterialId blauw = o.Beeld().Blauw();
  BordBeeld::Objecten bal;
  bal.Centrum = g.Create(Shape::Group);
  bal.Bal = g.Create(Shape::BallBody, bal.Centrum);
  g.SetLocalScale(bal.Bal, {4.9F, 4.9F, 4.9F});
  g.SetMaterial(bal.Bal, blauw);
  bal.Achtergrond = g.Create(Shape::Background);
  g.SetLocalPosition(bal.Achtergrond, {0, 1, 0});
  g.SetMaterial(bal.Achtergrond, blauw);
  bal.BlokkadeVoorgrond = g.Create(Shape::Group);
  g.SetBlocksPresses(bal.BlokkadeVoorgrond, true);
  g.SetShown(bal.BlokkadeVoorgrond, false);
  o.GeefObjecten(bal);

  // The templates the ball's build copies.
  BalBouw::Sjablonen s;
  s.DeSchijf = g.CreateTemplate(Shape::Disc);
  g.SetMaterial(s.DeSchijf, m.schijf);
  s.Streep = g.CreateTemplate(Shape::Rod);
  g.SetMaterial(s.Streep, m.streep);
  s.Punt = g.CreateTemplate(Shape::Bullet);
  g.SetMaterial(s.Punt, m.punt);
  s.PuntTransparant = g.CreateTemplate(Shape::PressTarget);
  g.SetMaterial(s.PuntTransparant, m.drukdoel);
  // Reaches about a third of the way to the neighbouring lines' targets.
  g.SetLocalScale(s.PuntTransparant, {0.3F, 0.3F, 0.3F});
  s.StipNummer = g.CreateTemplate(Shape::NumberMarker);
  g.SetMaterial(s.StipNummer, m.stip);
  // Relative to a disc scaled (f, 0.01 f, f): a marker just above its face, 0.7 as wide.
  g.SetLocalPosition(s.StipNummer, {0, 1.5F, 0});
  g.SetLocalScale(s.StipNummer, {0.7F, 1, 0.7F});
  s.NummerText = g.Create(Shape::Label, s.StipNummer);
  o.GeefSjablonen(s);
}

// The panels' buttons bound to the controller's operations.
void KoppelKnoppen(scene::Widgets& w, const Panelen& p, SpelOpzet& o) {
  w.Bind(p.MenuKnop(), [&o] { o.PresenteerMenu(); });
  w.Bind(p.OngedaanKnop(), [&o] { o.MaakOngedaan(); });
  w.Bind(p.OpnieuwKnop(), [&o] { o.DoeOpnieuw(); });
  w.Bind(p.HintKnop(), [&o] { o.ToonHint(); });

  w.Bind(p.TerugText(), [&o] { o.TerugNaarSpel(); });
  w.Bind(p.HerstartSpelKnop(), [&o] { o.Voortgang().HerstartSpel(); });
  w.Bind(p.VorigSpelText(), [&o] { o.Voortgang().SpelTerug(); });
  w.Bind(p.VolgendSpelText(), [&o] { o.Voortgang().SpelVooruit(); });
  w.Bind(p.TavrinKnopText(), [&o] { o.NaarSpellenTavrin(); });
  w.Bind(p.LijstKnop(), [&o] { o.NaarSpelLijst(); });
  for (int k = 1; k <= 5; ++k) w.Bind(p.KleurKnop(k), [&o, k] { o.VeranderKleur(k); });
  w.Bind(p.WinkelKnop(), [&o] { o.NaarWinkelPagina(); });
  w.Bind(p.PrivacyKnop(), [&o] { o.NaarPrivacyPolicy(); });

  w.Bind(p.TerugNaarSpelText(), [&o] { o.SluitUitleg(); });

  for (int n = 1; n <= 9; ++n) w.Bind(p.TavrinSpelKnop(n), [&o, n] { o.NaarTavrinSpel(n); });
  w.Bind(p.TavrinTerugText(), [&o] { o.TerugnaarMenu(); });

  for (int n = 1; n <= AantalPuzzels; ++n) w.Bind(p.SpelLijstNummers()[n], [&o, n] { o.KiesSpel(n); });
  w.Bind(p.SpelLijstMeer(), [&o] { o.KiesSpel(o.Voortgang().HoogsteGemaakt()); });
  w.Bind(p.SpelLijstNieuw(), [&o] { o.KiesSpel(o.Voortgang().NieuwGemaakt()); });
  w.Bind(p.SpelLijstVandaag(), [&o] { o.KiesSpel(VandaagsDag(o.Omgeving().device)); });
  w.Bind(p.SpelLijstUitleg(), [&o] { o.UitlegVanLijst(); });
  w.Bind(p.SpelLijstDelen(), [&o] { o.DeelSpel(); });
  w.Bind(p.SpelLijstTerug(), [&o] { o.TerugVanSpelLijst(); });
}

// A line over the top of the scene, for as long as the scene lasts: that a generated puzzle
// is being made, or that it could not be.
void ToonMelding(scene::Widgets& w, const std::string& tekst) {
  const scene::WidgetHandle paneel = w.Create(WidgetKind::Panel, scene::kNoWidget, "MeldingCanvas");
  w.SetText(w.Create(WidgetKind::Label, paneel, "MeldingText"), tekst);
}

}  // namespace

std::unique_ptr<scene::SceneContent> MaakSpelScene(scene::Platform& platform, OpslagSpellen& voortgang) {
  auto inhoud = std::make_unique<SpelSceneInhoud>(platform, voortgang);
  SpelOpzet& o = inhoud->opzet;
  const Materialen materialen = MaakMaterialen(platform.scene, o);
  MaakBal(platform, o, materialen);
  inhoud->panelen.Maak();
  KoppelKnoppen(platform.widgets, inhoud->panelen, o);

  inhoud->rotatie = std::make_unique<Rotatie>(platform, o.Beeld().Centrum());
  platform.EveryFrame([r = inhoud->rotatie.get()] { r->Update(); });

  const bool klaar = voortgang.Laad();
  // Said by the first scene that plays, not by one that still waits.
  const int mislukt = klaar ? voortgang.NeemMislukt() : 0;
  if (klaar) {
    o.Start();
    inhoud->adres = std::make_unique<AdresVolger>(platform, voortgang);
    inhoud->adres->BijStart();
    platform.EveryFrame([a = inhoud->adres.get()] { a->Volg(); });
    platform.EveryFrame([&o] { o.ToonGedeeld(); });
    inhoud->tijd = std::make_unique<TijdTeller>(platform, voortgang, o, *inhoud->adres);
    platform.WatchTime([t = inhoud->tijd.get()] { t->Kijk(); });
  } else {
    // Nothing to play until the record comes; its arrival starts the scene again.
    platform.widgets.SetShown(inhoud->panelen.KnoppenCanvas(), false);
  }
  if (!klaar || mislukt != 0) {
    const Taal taal = TaalVanCode(platform.device.LanguageTag());
    ToonMelding(platform.widgets, klaar ? std::string(Tekst(TekstSleutel::GemaaktMislukt, taal))
                                        : Tekst(TekstSleutel::GemaaktWordt, taal) +
                                              std::to_string(voortgang.Bord.SpelNummer) + "\u2026");
  }
  return inhoud;
}

namespace {
// The browser builds carry no type information to ask; every scene such a platform holds is
// this one.
SpelSceneInhoud* Inhoud(const scene::Platform& platform) { return static_cast<SpelSceneInhoud*>(platform.Content()); }

// The controller of the scene that MaakSpelScene made last.
const SpelOpzet* HuidigeSpelOpzet(const scene::Platform& platform) {
  const SpelSceneInhoud* inhoud = Inhoud(platform);
  return inhoud == nullptr ? nullptr : &inhoud->opzet;
}

}  // namespace

Spel::Spel(scene::Store& store, scene::Device& device, Generatie* generatie)
    : platform(store, device), voortgang(platform.store, platform, generatie) {}

const BordBeeld* Spel::Beeld() const {
  const SpelOpzet* opzet = HuidigeSpelOpzet(platform);
  return opzet == nullptr ? nullptr : &opzet->Beeld();
}

const Panelen* Spel::Panelen() const {
  const SpelSceneInhoud* inhoud = Inhoud(platform);
  return inhoud == nullptr ? nullptr : &inhoud->panelen;
}

const HintSpeler* Spel::HintSpeler() const {
  const SpelOpzet* opzet = HuidigeSpelOpzet(platform);
  return opzet == nullptr ? nullptr : opzet->Hint();
}

bool Spel::BordNeemtTikken() const {
  const SpelOpzet* opzet = HuidigeSpelOpzet(platform);
  return opzet != nullptr && opzet->BouwKlaar();
}

bool Spel::HintLoopt() const {
  const SpelOpzet* opzet = HuidigeSpelOpzet(platform);
  return opzet != nullptr && opzet->HintLoopt();
}

scene::WidgetHandle Spel::WegTerug() const {
  const SpelSceneInhoud* inhoud = Inhoud(platform);
  if (inhoud == nullptr) return scene::kNoWidget;
  if (inhoud->adres) {
    const scene::WidgetHandle blijf = inhoud->adres->WegTerug();
    if (blijf != scene::kNoWidget) return blijf;
  }
  return inhoud->panelen.WegTerug();
}

void Spel::Start() {
  platform.Start([this](scene::Platform& p) { return MaakSpelScene(p, voortgang); });
}
