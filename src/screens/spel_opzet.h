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
#include "screens/hint_speler.h"
#include "screens/panelen.h"
#include "screens/streep_actie.h"

// The controller of the game scene: builds the ball frame by frame, owns the board's scene
// objects and tables, runs the hints and serves every screen button, the panels' way between
// them through its part `Panelen`. It lives as long as the scene; the progress it plays on
// (OpslagSpellen) outlives it. The scene description assigns the public scene fields before
// Start runs.
class SpelOpzet : private StreepActie::Eigenaar, private HintSpeler::Einde {
 public:
  // The panels are the scene's, made before the controller's scene start.
  SpelOpzet(scene::Platform& platform, OpslagSpellen& voortgang, ::Panelen& panelen)
      : platform_(platform), voortgang_(voortgang), panelen_(panelen) {}
  SpelOpzet(const SpelOpzet&) = delete;
  SpelOpzet& operator=(const SpelOpzet&) = delete;

  using Handle = scene::Handle;
  using Materiaal = scene::MaterialId;

  // Assigned by the scene: the ball and the background; the board's handle tables, filled by
  // the build.
  Handle Centrum = scene::kNone;
  Handle Bal = scene::kNone;
  std::array<Handle, 273> DeSchijven{};
  std::array<Handle, 273> CijferSchijf{};
  std::array<std::array<Handle, 4>, 811> StreepVerzameling{};
  Handle Achtergrond = scene::kNone;
  Handle BlokkadeVoorgrond = scene::kNone;
  Materiaal Zwart = scene::kNoMaterial, Blauw = scene::kNoMaterial, Rood = scene::kNoMaterial,
            Groen = scene::kNoMaterial, Grijs = scene::kNoMaterial;
  Materiaal FoutRood = scene::kNoMaterial, GoedGeel = scene::kNoMaterial;

  // Presses on lines count only once the build has ended.
  bool BouwKlaar = false;


  // The templates of the discs, the line pieces and the number markers, for the build.
  void GeefSjablonen(const BalBouw::Sjablonen& sjablonen) { sjablonen_ = sjablonen; }

  // Scene start (frame 0): allocates the board's arrays and starts the build chain.
  void Start();

  // The build chain, one stepped routine each, started in this order; the discs and the
  // lines are the ball's build's (BalBouw), and the tables are the topology's.
  scene::Step DoorloopDriehoeken();
  scene::Step BepaalBuren();
  scene::Step MaakStreepjes();
  scene::Step BepaalSchijfStrepen();
  scene::Step KleurCijfers();

  // Every number, or disc d's number (a hexagonal disc numbered 0..5), coloured by its lines.
  void KleurSchijven();
  void KleurSchijf(int d);

  // The last step taken back, or the last one taken back taken again, through the line rule;
  // the board then looks as its state calls for. Only while the board takes presses, and only
  // a step that still starts from what the board and the store hold.
  void MaakOngedaan();
  void DoeOpnieuw();

  // Hints: the board and both buttons closed, the search, and the hint found played by the
  // hint player; the end gives them back.
  void ToonHint();
  void EindeHintProcedure();
  // The hint being played and the strand stage's working values, made at scene start.
  const HintSpeler& Hint() const { return *hint_; }
  // Every widget, and the colour scheme.
  const ::Panelen& Panelen() const { return panelen_; }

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
  // Every change of a line goes through here: the line rule, then the board shows it, then
  // the history.
  LijnWijziging WijzigLijn(int lijn, int nieuw, Herkomst herkomst);
  // A tap's change as the tap shows it: the pieces its new state names, the store, the solved
  // look when it solves, its two numbers.
  void ToonTik(const LijnWijziging& wijziging);
  // A hint's change as its last step shows it: the piece of the new state and the store.
  void ToonHintStand(const LijnWijziging& wijziging);
  void LegZetVast(const LijnWijziging& wijziging);
  // The lines' presses.
  bool NeemtTikken() const override { return BouwKlaar; }
  void Tik(int lijn) override;

  void StartRoutine(scene::Step step) { platform_.routines.Start(std::move(step)); }
  BalBouw Bouw() const;
  // The last build step: numbers coloured, blanks removed, camera and buttons set for play.
  void KleedBord();
  // The line's pieces as its state shows it, and the state written to the store.
  void ToonStukken(int lijn);
  void BewaarLijn(int lijn);
  void ToonLijn(int lijn);
  // The numbers of a changed line's two discs recoloured.
  void KleurBuren(const LijnWijziging& wijziging);
  // Thin lines, bullets and numbers gone and the puzzle marked solved; every line as its
  // state says and the numbers back; and the board closed to presses.
  void ToonOpgelost();
  void NeemOpgelostTerug();
  void SluitOpgelostBord();
  void KnoppenBruikbaar(bool bruikbaar);
  // The ball and the background in scheme k (1..5); 0 leaves them as they are.
  void PasSchemaToe(int k);
  // Undo and redo usable exactly when there is a step, it still starts from what the board
  // and the store hold, and the board takes presses: built, no hint running, not closed as
  // solved.
  bool NeemtZetten() const;
  bool StaatNog(const ZetGeschiedenis::Stap& stap, bool terug) const;
  bool KanTerug() const;
  bool KanVooruit() const;
  void ZetKnoppenBijwerken();
  // After a step undone or redone, the look the board's state calls for.
  void ToonStand();
  // The hint player's last act: the hint's change applied and shown.
  void VoerHintUit(const HintDoel& doel) override;

  scene::Platform& platform_;
  OpslagSpellen& voortgang_;
  ::Panelen& panelen_;
  BalBouw::Sjablonen sjablonen_;
  std::optional<HintSpeler> hint_;
  std::vector<StreepActie> handlers_;
  // The solved look has hidden thin lines, bullets and numbers that the lines' states show.
  bool opgelost_getoond_ = false;
};
