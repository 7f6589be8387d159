#include "screens/spel_opzet.h"

#include <vector>

void SpelOpzet::Start() {
  platform_.camera.field_of_view = 140;
  beeld_.PlaatsAchtergrond({0, 6, 0});
  panelen_.ToonSpelKnoppen(false);
  hint_.emplace(platform_, beeld_, static_cast<HintSpeler::Einde&>(*this));
  bouw_klaar_ = false;
  StapKnoppenBijwerken();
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
    StapKnoppenBijwerken();
  }});
}

void SpelOpzet::KleedBord() {
  beeld_.KleurSchijven();
  beeld_.HaalBlancoWeg();
  platform_.camera.field_of_view = 50;
  beeld_.PlaatsAchtergrond({0, 1, 0});
  panelen_.ToonSpelKnoppen(true);
  HerstelSchermKleur();
  if (voortgang_.Bord.FoutTeller == 0) SluitOpgelostBord();
}

LijnWijziging SpelOpzet::WijzigLijn(int lijn, int nieuw, Herkomst herkomst) {
  const LijnWijziging wijziging = ZetLijn(voortgang_.Bord, lijn, nieuw);
  platform_.store.Write(OpslagSpellen::StandSleutel(lijn), voortgang_.Bord.SpeelWaarden[lijn]);
  switch (herkomst) {
    case Herkomst::Tik:
      beeld_.ToonTik(wijziging);
      // A tap that solves leaves the board open: taps still count until the menu closes it.
      if (wijziging.Opgelost) Opgelost();
      beeld_.KleurBuren(wijziging);
      break;
    case Herkomst::Hint:
      beeld_.ToonHintStand(wijziging);
      EindeHintProcedure();
      break;
    case Herkomst::Stap:
      beeld_.ToonLijn(lijn);
      beeld_.KleurBuren(wijziging);
      break;
  }
  if (herkomst != Herkomst::Stap) LegStapVast(wijziging);
  return wijziging;
}

void SpelOpzet::Opgelost() {
  beeld_.ToonOpgelost();
  voortgang_.MarkeerOpgelost();
}

void SpelOpzet::SluitOpgelostBord() {
  beeld_.ToonBlokkade(true);
  Opgelost();
  StapKnoppenBijwerken();
}

bool SpelOpzet::HintLoopt() const { return bouw_klaar_ && !platform_.widgets.Usable(panelen_.HintKnop()); }

void SpelOpzet::Tik(int lijn) { WijzigLijn(lijn, VolgendeTikStand(voortgang_.Bord.SpeelWaarden[lijn]), Herkomst::Tik); }

void SpelOpzet::LegStapVast(const LijnWijziging& wijziging) {
  voortgang_.Geschiedenis.Leg(voortgang_.Bord.SpelNummer, wijziging);
  StapKnoppenBijwerken();
}

void SpelOpzet::MaakOngedaan() {
  StapGeschiedenis& geschiedenis = voortgang_.Geschiedenis;
  if (!KanTerug()) return;
  const StapGeschiedenis::Stap stap = geschiedenis.TerugStap();
  geschiedenis.Terug();
  for (std::size_t i = stap.Aantal(); i-- > 0;) WijzigLijn(stap[i].Lijn, stap[i].Oud, Herkomst::Stap);
  ToonStand();
  StapKnoppenBijwerken();
}

void SpelOpzet::DoeOpnieuw() {
  StapGeschiedenis& geschiedenis = voortgang_.Geschiedenis;
  if (!KanVooruit()) return;
  const StapGeschiedenis::Stap stap = geschiedenis.VooruitStap();
  geschiedenis.Vooruit();
  for (std::size_t i = 0; i < stap.Aantal(); ++i) WijzigLijn(stap[i].Lijn, stap[i].Nieuw, Herkomst::Stap);
  ToonStand();
  StapKnoppenBijwerken();
}

void SpelOpzet::ToonStand() {
  if (voortgang_.Bord.FoutTeller == 0) {
    // Open as after the tap that solves: the menu closes it.
    Opgelost();
  } else if (beeld_.OpgelostGetoond()) {
    beeld_.NeemOpgelostTerug();
  }
}

bool SpelOpzet::NeemtStappen() const {
  // A running hint has made the hint button unusable; the blocking foreground is up while a
  // hint runs and over a board closed as solved.
  return bouw_klaar_ && platform_.widgets.Usable(panelen_.HintKnop()) && !beeld_.BlokkadeGetoond();
}

bool SpelOpzet::StaatNog(const StapGeschiedenis::Stap& stap, bool terug) const {
  // Another tab may have changed a line, or gone to another puzzle, since the step was taken:
  // a step that no longer starts from what the board and the store hold would overwrite that.
  if (voortgang_.Geschiedenis.Nummer() != voortgang_.Bord.SpelNummer) return false;
  for (std::size_t i = 0; i < stap.Aantal(); ++i) {
    if (!voortgang_.StaatOpgeslagen(stap[i].Lijn, terug ? stap[i].Nieuw : stap[i].Oud)) return false;
  }
  return true;
}

bool SpelOpzet::KanTerug() const {
  const StapGeschiedenis& geschiedenis = voortgang_.Geschiedenis;
  return NeemtStappen() && geschiedenis.KanTerug() && StaatNog(geschiedenis.TerugStap(), true);
}

bool SpelOpzet::KanVooruit() const {
  const StapGeschiedenis& geschiedenis = voortgang_.Geschiedenis;
  return NeemtStappen() && geschiedenis.KanVooruit() && StaatNog(geschiedenis.VooruitStap(), false);
}

void SpelOpzet::StapKnoppenBijwerken() {
  panelen_.StapKnoppenBruikbaar(KanTerug(), KanVooruit());
}

void SpelOpzet::ToonHint() {
  beeld_.ToonBlokkade(true);
  KnoppenBruikbaar(false);
  if (hint_->ZoekEnSpeel(voortgang_.Bord)) return;
  // Nothing found: the board opens again, a solved one too, as a tap leaves a solved board
  // open until the menu closes it.
  beeld_.ToonBlokkade(false);
  KnoppenBruikbaar(true);
}

void SpelOpzet::VoerHintUit(const HintDoel& doel) {
  // Counted from the line's state as it is now, through the rule a tap uses, so the counter
  // stays true whatever happened to the line while the hint ran.
  WijzigLijn(doel.STNR, HintStand(doel), Herkomst::Hint);
}

void SpelOpzet::KnoppenBruikbaar(bool bruikbaar) {
  panelen_.SpelKnoppenBruikbaar(bruikbaar);
  StapKnoppenBijwerken();
}

void SpelOpzet::EindeHintProcedure() {
  beeld_.ToonBlokkade(false);
  KnoppenBruikbaar(true);
  beeld_.KleurSchijven();
  if (voortgang_.Bord.FoutTeller == 0) SluitOpgelostBord();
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
  StapKnoppenBijwerken();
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
