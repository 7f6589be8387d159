#include "screens/spel_opzet.h"

#include <vector>

void SpelOpzet::Start() {
  platform_.camera.field_of_view = 140;
  beeld_.PlaatsAchtergrond({0, 6, 0});
  panelen_.ToonSpelKnoppen(false);
  hint_.emplace(platform_, beeld_, static_cast<HintSpeler::Einde&>(*this));
  bouw_klaar_ = false;
  ZetKnoppenBijwerken();
  StartRoutine(DoorloopDriehoeken());
}

namespace {

// A build routine: its first step only waits for the next frame; every later step does one
// frame's work, and the routine ends with the last of them.
scene::Step FrameWerk(std::vector<scene::Callback<void()>> frames) {
  return [frames = std::move(frames), stap = std::size_t{0}]() mutable {
    if (stap == 0) {
      ++stap;
      return scene::Resume::NextFrame();
    }
    frames[stap - 1]();
    return ++stap > frames.size() ? scene::Resume::End() : scene::Resume::NextFrame();
  };
}

}  // namespace

scene::Step SpelOpzet::DoorloopDriehoeken() {
  return FrameWerk({[this] { beeld_.MaakSchijven(); },
                    [this] { StartRoutine(BepaalBuren()); }});
}

// The neighbour table and the other five are the topology's own, constant for the whole run:
// these two frames only keep the build's pace.
scene::Step SpelOpzet::BepaalBuren() {
  return FrameWerk({[this] { StartRoutine(MaakStreepjes()); }});
}

scene::Step SpelOpzet::MaakStreepjes() {
  return FrameWerk({[this] {
                      beeld_.MaakStrepen();
                      // One handler for every line: each press target tells it its line.
                      for (int StreepNr = 1; StreepNr <= AantalStrepen; ++StreepNr) {
                        platform_.scene.SetPressHandler(beeld_.StreepVerzameling()[StreepNr][3], &streep_actie_, StreepNr);
                      }
                    },
                    [this] { StartRoutine(BepaalSchijfStrepen()); }});
}

scene::Step SpelOpzet::BepaalSchijfStrepen() {
  return FrameWerk({[this] { StartRoutine(KleurCijfers()); }});
}

scene::Step SpelOpzet::KleurCijfers() {
  return FrameWerk({[this] {
    KleedBord();
    bouw_klaar_ = true;
    // The history outlives the scene: a restart's steps can be undone on the new board.
    ZetKnoppenBijwerken();
  }});
}

// The panels over the ball. The background sits high while a panel is open and low behind
// the ball while the game is shown.
namespace {
constexpr scene::Vec3 kAchtergrondPaneel{0, 6, 0};
constexpr scene::Vec3 kAchtergrondSpel{0, 1, 0};
}  // namespace

void SpelOpzet::PresenteerMenu() {
  beeld_.PlaatsAchtergrond(kAchtergrondPaneel);
  panelen_.PresenteerMenu(voortgang_.Bord);
}

void SpelOpzet::TerugNaarSpel() {
  beeld_.PlaatsAchtergrond(kAchtergrondSpel);
  panelen_.TerugNaarSpel();
  beeld_.ToonBal(true);
  // A solved board stays closed to presses whenever it is shown.
  beeld_.ToonBlokkade(voortgang_.Bord.FoutTeller == 0);
  ZetKnoppenBijwerken();
}

void SpelOpzet::PresenteerUitleg() {
  beeld_.PlaatsAchtergrond(kAchtergrondPaneel);
  panelen_.PresenteerUitleg();
}

void SpelOpzet::HetBegin() {
  StartRoutine([this, stap = 0]() mutable {
    if (stap++ == 0) return scene::Resume::After(2.5);
    PresenteerUitleg();
    return scene::Resume::End();
  });
}

void SpelOpzet::NaarSpellenTavrin() { panelen_.NaarSpellenTavrin(); }

// Deliberately leaves the background alone.
void SpelOpzet::TerugnaarMenu() { panelen_.TerugnaarMenu(); }

void SpelOpzet::NaarSpelLijst() { panelen_.NaarSpelLijst(voortgang_); }

void SpelOpzet::TerugVanSpelLijst() { panelen_.TerugVanSpelLijst(); }

void SpelOpzet::KiesSpel(int nummer) {
  if (nummer != voortgang_.Bord.SpelNummer) {
    voortgang_.GaNaarSpel(nummer);
    return;
  }
  panelen_.SluitSpelLijst();
  TerugNaarSpel();
}

void SpelOpzet::UitlegVanLijst() {
  beeld_.PlaatsAchtergrond(kAchtergrondPaneel);
  panelen_.UitlegVanLijst();
}

void SpelOpzet::SluitUitleg() {
  if (!panelen_.SluitUitleg()) TerugNaarSpel();
}

void SpelOpzet::DeelSpel() { panelen_.DeelSpel(voortgang_.Bord.SpelNummer); }

void SpelOpzet::ToonGedeeld() { panelen_.ToonGedeeld(); }

void SpelOpzet::NaarWinkelPagina() { panelen_.NaarWinkelPagina(); }

void SpelOpzet::NaarPrivacyPolicy() { panelen_.NaarPrivacyPolicy(); }

void SpelOpzet::NaarTavrinSpel(int TavrinNr) { panelen_.NaarTavrinSpel(TavrinNr); }

void SpelOpzet::PasSchemaToe(int k) {
  if (k != 0) beeld_.KleurSchema(k);
}

void SpelOpzet::VeranderKleur(int Kleur) {
  panelen_.VeranderKleur(Kleur);
  PasSchemaToe(panelen_.Schema());
  TerugNaarSpel();
}

void SpelOpzet::HerstelSchermKleur() {
  const bool eerste = panelen_.HerstelSchermKleur();
  PasSchemaToe(panelen_.Schema());
  if (eerste) HetBegin();
}
