#include "screens/spel_scene.h"

#include <string>

#include "screens/adres_volger.h"
#include "screens/spel_opzet.h"
#include "play/rotatie.h"
#include "puzzles/opslag_spellen.h"
#include "screens/teksten.h"

namespace {

using scene::Handle;
using scene::Rgba;
using scene::Shape;
using scene::WidgetKind;

struct SpelSceneInhoud : scene::SceneContent {
  SpelSceneInhoud(scene::Platform& platform, OpslagSpellen& voortgang) : opzet(platform, voortgang) {}
  SpelOpzet opzet;
  std::unique_ptr<Rotatie> rotatie;
  // Only a scene that plays follows the address.
  std::unique_ptr<AdresVolger> adres;
};

struct Materialen {
  scene::MaterialId schijf, streep, punt, drukdoel, stip;
};

// Materials outlive a reload, so each is made once and found by name afterwards.
Materialen MaakMaterialen(scene::SceneGraph& g, SpelOpzet& o) {
  o.Zwart = g.MaterialNamed("Zwart", {0.08F, 0.08F, 0.1F, 1});
  o.Blauw = g.MaterialNamed("Blauw", {0.16F, 0.36F, 0.72F, 1});
  o.Rood = g.MaterialNamed("Rood", {0.72F, 0.18F, 0.16F, 1});
  o.Groen = g.MaterialNamed("Groen", {0.18F, 0.55F, 0.28F, 1});
  o.Grijs = g.MaterialNamed("Grijs", {0.45F, 0.46F, 0.5F, 1});
  o.FoutRood = g.MaterialNamed("FoutRood", {0.95F, 0.1F, 0.1F, 1});
  o.GoedGeel = g.MaterialNamed("GoedGeel", {1.0F, 0.85F, 0.1F, 1});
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

  o.Centrum = g.Create(Shape::Group);
  o.Bal = g.Create(Shape::BallBody, o.Centrum);
  g.SetLocalScale(o.Bal, {4.9F, 4.9F, 4.9F});
  g.SetMaterial(o.Bal, o.Blauw);
  o.Achtergrond = g.Create(Shape::Background);
  g.SetLocalPosition(o.Achtergrond, {0, 1, 0});
  g.SetMaterial(o.Achtergrond, o.Blauw);
  o.BlokkadeVoorgrond = g.Create(Shape::Group);
  g.SetBlocksPresses(o.BlokkadeVoorgrond, true);
  g.SetShown(o.BlokkadeVoorgrond, false);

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

scene::WidgetHandle Knop(scene::Widgets& w, scene::WidgetHandle panel, const std::string& name, const std::string& text) {
  const scene::WidgetHandle b = w.Create(WidgetKind::Button, panel, name);
  w.SetText(b, text);
  return b;
}

void MaakPanelen(scene::Platform& platform, SpelOpzet& o) {
  scene::Widgets& w = platform.widgets;
  // The names of controls whose caption comes with the scene are in the device's language of
  // the scene start; every change of puzzle starts the scene again.
  const Taal taal = TaalVanCode(platform.device.LanguageTag());
  const auto noem = [&w, taal](scene::WidgetHandle h, TekstSleutel naam) { w.SetAccessibleName(h, Tekst(naam, taal)); };
  o.KnoppenCanvas = w.Create(WidgetKind::Panel, scene::kNoWidget, "KnoppenCanvas");
  o.MenuKnop = Knop(w, o.KnoppenCanvas, "MenuKnop", "MENU");
  noem(o.MenuKnop, TekstSleutel::NaamMenu);
  w.Bind(o.MenuKnop, [&o] { o.PresenteerMenu(); });
  // Undo and redo between the two, with arrows for faces and Ctrl or Cmd with Z for keys.
  o.OngedaanKnop = Knop(w, o.KnoppenCanvas, "OngedaanKnop", "");
  noem(o.OngedaanKnop, TekstSleutel::NaamOngedaan);
  w.SetShortcut(o.OngedaanKnop, "Z");
  w.Bind(o.OngedaanKnop, [&o] { o.MaakOngedaan(); });
  o.OpnieuwKnop = Knop(w, o.KnoppenCanvas, "OpnieuwKnop", "");
  noem(o.OpnieuwKnop, TekstSleutel::NaamOpnieuw);
  w.SetShortcut(o.OpnieuwKnop, "Shift+Z");
  w.Bind(o.OpnieuwKnop, [&o] { o.DoeOpnieuw(); });
  o.HintKnop = Knop(w, o.KnoppenCanvas, "HintKnop", "HINT");
  noem(o.HintKnop, TekstSleutel::NaamHint);
  w.Bind(o.HintKnop, [&o] { o.ToonHint(); });

  o.MenuCanvas = w.Create(WidgetKind::Panel, scene::kNoWidget, "MenuCanvas");
  o.KopText = w.Create(WidgetKind::Label, o.MenuCanvas, "KopText");
  o.FelicitatieText = w.Create(WidgetKind::Label, o.MenuCanvas, "FelicitatieText");
  o.BalkText = w.Create(WidgetKind::Label, o.MenuCanvas, "BalkText");
  o.SpelSchaal = w.Create(WidgetKind::Slider, o.MenuCanvas, "SpelSchaal");
  noem(o.SpelSchaal, TekstSleutel::NaamVoortgang);
  o.TerugText = Knop(w, o.MenuCanvas, "TerugText", "");
  w.Bind(o.TerugText, [&o] { o.TerugNaarSpel(); });
  o.HerstartSpelKnop = Knop(w, o.MenuCanvas, "HerstartSpelKnop", "");
  w.Bind(o.HerstartSpelKnop, [&o] { o.Voortgang().HerstartSpel(); });
  o.VorigSpelText = Knop(w, o.MenuCanvas, "VorigSpelText", "");
  w.Bind(o.VorigSpelText, [&o] { o.Voortgang().SpelTerug(); });
  o.VolgendSpelText = Knop(w, o.MenuCanvas, "VolgendSpelText", "");
  w.Bind(o.VolgendSpelText, [&o] { o.Voortgang().SpelVooruit(); });
  o.TavrinKnopText = Knop(w, o.MenuCanvas, "TavrinKnopText", "");
  w.Bind(o.TavrinKnopText, [&o] { o.NaarSpellenTavrin(); });
  o.LijstKnop = Knop(w, o.MenuCanvas, "LijstKnop", "");
  w.Bind(o.LijstKnop, [&o] { o.NaarSpelLijst(); });

  // The colour buttons, each with its marker of the chosen scheme, sit on the menu.
  const char* kleuren[5] = {"Rood", "Groen", "Blauw", "Grijs", "Zwart"};
  const TekstSleutel namen[5] = {TekstSleutel::NaamKleurRood, TekstSleutel::NaamKleurGroen, TekstSleutel::NaamKleurBlauw,
                                 TekstSleutel::NaamKleurGrijs, TekstSleutel::NaamKleurZwart};
  scene::WidgetHandle* duimen[5] = {&o.DuimRood, &o.DuimGroen, &o.DuimBlauw, &o.DuimGrijs, &o.DuimZwart};
  for (int k = 1; k <= 5; ++k) {
    const scene::WidgetHandle b = Knop(w, o.MenuCanvas, std::string("Kleur") + kleuren[k - 1], "");
    noem(b, namen[k - 1]);
    w.Bind(b, [&o, k] { o.VeranderKleur(k); });
    *duimen[k - 1] = w.Create(WidgetKind::Image, b, std::string("Duim") + kleuren[k - 1]);
  }
  const scene::WidgetHandle winkel = Knop(w, o.MenuCanvas, "WinkelKnop", "\u2605");
  noem(winkel, TekstSleutel::NaamWinkel);
  w.Bind(winkel, [&o] { o.NaarWinkelPagina(); });
  const scene::WidgetHandle privacy = Knop(w, o.MenuCanvas, "PrivacyKnop", "Privacy");
  noem(privacy, TekstSleutel::NaamPrivacy);
  w.Bind(privacy, [&o] { o.NaarPrivacyPolicy(); });
  w.SetShown(o.MenuCanvas, false);

  o.StartUitlegCanvas = w.Create(WidgetKind::Panel, scene::kNoWidget, "StartUitlegCanvas");
  o.UitlegText = w.Create(WidgetKind::Label, o.StartUitlegCanvas, "UitlegText");
  o.DetailUitlegText = w.Create(WidgetKind::Label, o.StartUitlegCanvas, "DetailUitlegText");
  o.TerugNaarSpelText = Knop(w, o.StartUitlegCanvas, "TerugNaarSpelText", "");
  w.Bind(o.TerugNaarSpelText, [&o] { o.SluitUitleg(); });
  w.SetShown(o.StartUitlegCanvas, false);

  o.TavrinSpellenCanvas = w.Create(WidgetKind::Panel, scene::kNoWidget, "TavrinSpellenCanvas");
  for (int n = 1; n <= 9; ++n) {
    const scene::WidgetHandle b = Knop(w, o.TavrinSpellenCanvas, "TavrinSpel" + std::to_string(n), "GAME " + std::to_string(n));
    w.SetAccessibleName(b, Tekst(TekstSleutel::NaamAnderSpel, taal) + std::to_string(n));
    w.Bind(b, [&o, n] { o.NaarTavrinSpel(n); });
  }
  o.TavrinTerugText = Knop(w, o.TavrinSpellenCanvas, "TavrinTerugText", "");
  w.Bind(o.TavrinTerugText, [&o] { o.TerugnaarMenu(); });
  w.SetShown(o.TavrinSpellenCanvas, false);

  o.SpelLijstCanvas = w.Create(WidgetKind::Panel, scene::kNoWidget, "SpelLijstCanvas");
  o.SpelLijstTitel = w.Create(WidgetKind::Label, o.SpelLijstCanvas, "SpelLijstTitel");
  for (int n = 1; n <= AantalPuzzels; ++n) {
    const std::string nummer = std::to_string(n);
    o.SpelLijstNummers[n] = Knop(w, o.SpelLijstCanvas, "SpelLijstNummer" + nummer, nummer);
    w.Bind(o.SpelLijstNummers[n], [&o, n] { o.KiesSpel(n); });
    o.SpelLijstVinkjes[n] = w.Create(WidgetKind::Image, o.SpelLijstNummers[n], "SpelLijstVinkje" + nummer);
  }
  // Their captions, with the numbers, come as the list opens.
  o.SpelLijstMeer = Knop(w, o.SpelLijstCanvas, "SpelLijstMeer", Tekst(TekstSleutel::MeerGemaakt, taal));
  w.Bind(o.SpelLijstMeer, [&o] { o.KiesSpel(o.Voortgang().HoogsteGemaakt()); });
  o.SpelLijstNieuw = Knop(w, o.SpelLijstCanvas, "SpelLijstNieuw", Tekst(TekstSleutel::NieuwGemaakt, taal));
  w.Bind(o.SpelLijstNieuw, [&o] { o.KiesSpel(o.Voortgang().NieuwGemaakt()); });
  o.SpelLijstUitleg = Knop(w, o.SpelLijstCanvas, "SpelLijstUitleg", Tekst(TekstSleutel::SpelLijstUitleg, taal));
  w.Bind(o.SpelLijstUitleg, [&o] { o.UitlegVanLijst(); });
  o.SpelLijstDelen = Knop(w, o.SpelLijstCanvas, "SpelLijstDelen", Tekst(TekstSleutel::Delen, taal));
  w.Bind(o.SpelLijstDelen, [&o] { o.DeelSpel(); });
  o.SpelLijstTerug = Knop(w, o.SpelLijstCanvas, "SpelLijstTerug", "");
  o.SpelLijstGedeeld = w.Create(WidgetKind::Label, o.SpelLijstCanvas, "SpelLijstGedeeld");
  w.SetShown(o.SpelLijstGedeeld, false);
  w.Bind(o.SpelLijstTerug, [&o] { o.TerugVanSpelLijst(); });
  w.SetShown(o.SpelLijstCanvas, false);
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
  MaakPanelen(platform, o);

  inhoud->rotatie = std::make_unique<Rotatie>(platform, o.Centrum);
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
  } else {
    // Nothing to play until the record comes; its arrival starts the scene again.
    platform.widgets.SetShown(o.KnoppenCanvas, false);
  }
  if (!klaar || mislukt != 0) {
    const Taal taal = TaalVanCode(platform.device.LanguageTag());
    ToonMelding(platform.widgets, klaar ? std::string(Tekst(TekstSleutel::GemaaktMislukt, taal))
                                        : Tekst(TekstSleutel::GemaaktWordt, taal) +
                                              std::to_string(voortgang.Bord.SpelNummer) + "\u2026");
  }
  return inhoud;
}

SpelOpzet* HuidigeSpelOpzet(const scene::Platform& platform) {
  // The browser builds carry no type information to ask; every scene such a platform holds
  // is this one.
  auto* inhoud = static_cast<SpelSceneInhoud*>(platform.Content());
  return inhoud == nullptr ? nullptr : &inhoud->opzet;
}

Spel::Spel(scene::Store& store, scene::Device& device, Generatie* generatie)
    : platform(store, device), voortgang(platform.store, platform, generatie) {}

bool Spel::BordNeemtTikken() const {
  const SpelOpzet* opzet = Opzet();
  return opzet != nullptr && opzet->BouwKlaar;
}

void Spel::Start() {
  platform.Start([this](scene::Platform& p) { return MaakSpelScene(p, voortgang); });
}
