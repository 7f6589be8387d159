#pragma once
#include <array>
#include <optional>
#include <vector>

#include "board/bord.h"
#include "board/topologie.h"
#include "hints/hint_zoeker.h"
#include "puzzles/opslag_spellen.h"
#include "scene/platform.h"
#include "screens/bal_bouw.h"
#include "screens/bord_beeld.h"
#include "screens/hint_speler.h"
#include "screens/panelen.h"
#include "screens/streep_actie.h"

// The controller of the game scene: builds the ball frame by frame, changes the board's lines,
// runs the hints and serves every screen button, through its parts: the board view
// `BordBeeld`, which owns the ball's objects and tables, the hint player `HintSpeler` and the
// panels `Panelen`. It lives as long as the scene; the progress it plays on
// (OpslagSpellen) outlives it. The scene description hands it the ball's objects, materials
// and templates before Start runs.
class SpelOpzet : private StreepActie::Eigenaar, private HintSpeler::Einde {
 public:
  // The panels are the scene's, made before the controller's scene start.
  SpelOpzet(scene::Platform& platform, OpslagSpellen& voortgang, ::Panelen& panelen)
      : platform_(platform), voortgang_(voortgang), panelen_(panelen) {}
  SpelOpzet(const SpelOpzet&) = delete;
  SpelOpzet& operator=(const SpelOpzet&) = delete;

  // What the scene made for the board view: the ball's objects, its materials and the
  // templates of the discs, the line pieces and the number markers.
  void GeefObjecten(const BordBeeld::Objecten& objecten) { beeld_.GeefObjecten(objecten); }
  void GeefMaterialen(const BordBeeld::Materialen& materialen) { beeld_.GeefMaterialen(materialen); }
  void GeefSjablonen(const BalBouw::Sjablonen& sjablonen) { beeld_.GeefSjablonen(sjablonen); }

  // Scene start (frame 0): the ball set up for its build, and the build chain started.
  void Start();

  // The build chain, one stepped routine each, started in this order; the discs and the
  // lines are the ball's build's (BalBouw), and the tables are the topology's.
  scene::Step DoorloopDriehoeken();
  scene::Step BepaalBuren();
  scene::Step MaakStreepjes();
  scene::Step BepaalSchijfStrepen();
  scene::Step KleurCijfers();

  // Every number, or disc d's number (a hexagonal disc numbered 0..5), coloured by its lines.
  void KleurSchijven() { beeld_.KleurSchijven(); }
  void KleurSchijf(int d) { beeld_.KleurSchijf(d); }

  // The last step taken back, or the last one taken back taken again, through the line rule;
  // the board then looks as its state calls for. Only while the board takes presses, and only
  // a step that still starts from what the board and the store hold.
  void MaakOngedaan();
  void DoeOpnieuw();

  // Hints: the board and both buttons closed, the search, and the hint found played by the
  // hint player; the end gives them back.
  void ToonHint();
  void EindeHintProcedure();
  // The hint being played and the strand stage's working values; none before the scene start.
  const HintSpeler* Hint() const { return hint_ ? &*hint_ : nullptr; }
  // Every widget, and the colour scheme.
  const ::Panelen& Panelen() const { return panelen_; }
  // The ball's objects and how the board shows on them.
  const BordBeeld& Beeld() const { return beeld_; }
  // Presses on lines count only once the build has ended.
  bool BouwKlaar() const { return bouw_klaar_; }
  // A hint runs from its search to its end, while the hint button is closed on a built board.
  bool HintLoopt() const;

  // Screens, colours and links.
  void PresenteerMenu();
  void TerugNaarSpel();
  void PresenteerUitleg();
  void HetBegin();
  void NaarSpellenTavrin();
  void TerugnaarMenu();
  void NaarSpelLijst();
  void TerugVanSpelLijst();
  // A number of the list: that puzzle through the wipe and reload of next and previous; the
  // current one back to the game as it is, so a slip of the finger wipes nothing.
  void KiesSpel(int nummer);
  // The explanation opened from the list, whose back button then returns to the list; from
  // anywhere else it returns to the game as it always has.
  void UitlegVanLijst();
  void SluitUitleg();
  // The puzzle on screen passed on: its link and a line of text to the device's share sheet,
  // or its link to the clipboard; every frame, what the clipboard made of the copy.
  void DeelSpel();
  void ToonGedeeld();
  void VeranderKleur(int Kleur);
  void HerstelSchermKleur();
  void NaarWinkelPagina();
  void NaarPrivacyPolicy();
  void NaarTavrinSpel(int TavrinNr);

  scene::Platform& Omgeving() { return platform_; }
  OpslagSpellen& Voortgang() { return voortgang_; }
  const BordStand& Bord() const { return voortgang_.Bord; }

 private:
  // Where a change of a line comes from: each is shown its own way, and a tap's or a hint's
  // becomes a step of the history, which undo and redo walk instead.
  enum class Herkomst { Tik, Hint, Stap };
  // Every change of a line goes through here: the line rule and the store, then the board
  // shows it as its origin asks, then the history.
  LijnWijziging WijzigLijn(int lijn, int nieuw, Herkomst herkomst);
  void LegStapVast(const LijnWijziging& wijziging);
  // The lines' presses.
  bool NeemtTikken() const override { return bouw_klaar_; }
  void Tik(int lijn) override;

  void StartRoutine(scene::Step step) { platform_.routines.Start(std::move(step)); }
  // The last build step: numbers coloured, blanks removed, camera and buttons set for play.
  void KleedBord();
  // The solved look shown and the puzzle marked solved; and then the board closed to presses.
  void Opgelost();
  void SluitOpgelostBord();
  void KnoppenBruikbaar(bool bruikbaar);
  // The ball and the background in scheme k (1..5); 0 leaves them as they are.
  void PasSchemaToe(int k);
  // Undo and redo usable exactly when there is a step, it still starts from what the board
  // and the store hold, and the board takes presses: built, no hint running, not closed as
  // solved.
  bool NeemtStappen() const;
  bool StaatNog(const StapGeschiedenis::Stap& stap, bool terug) const;
  bool KanTerug() const;
  bool KanVooruit() const;
  void StapKnoppenBijwerken();
  // After a step undone or redone, the look the board's state calls for.
  void ToonStand();
  // The hint player's last act: the hint's change applied and shown.
  void VoerHintUit(const HintDoel& doel) override;

  scene::Platform& platform_;
  OpslagSpellen& voortgang_;
  ::Panelen& panelen_;
  BordBeeld beeld_{platform_.scene, voortgang_.Bord};
  std::optional<HintSpeler> hint_;
  StreepActie streep_actie_{static_cast<StreepActie::Eigenaar&>(*this), platform_.clock};
  bool bouw_klaar_ = false;
};
