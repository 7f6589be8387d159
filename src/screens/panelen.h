#pragma once
#include <array>

#include "board/bord.h"
#include "puzzles/catalogus.h"
#include "puzzles/opslag_spellen.h"
#include "scene/platform.h"
#include "screens/teksten.h"

// The panels: every widget of the game scene and the way between them — the button panel,
// the menu, the explanation, more games, the colour markers, the links, the puzzle list. It
// owns the widget handles; what a panel shows of the game comes in as values (the board, the
// progress), and the controller does what lies behind the panels (the background, the ball,
// the buttons' bindings, which the scene makes).
class Panelen {
 public:
  using Widget = scene::WidgetHandle;

  explicit Panelen(scene::Platform& platform) : platform_(platform) {}
  Panelen(const Panelen&) = delete;
  Panelen& operator=(const Panelen&) = delete;

  // Every panel, button and label, unbound; each panel but the button panel hidden.
  void Maak();

  // The button panel's play buttons: hidden while the ball is built; the hint and menu
  // buttons closed while a hint runs; undo and redo usable as the history allows.
  void ToonSpelKnoppen(bool getoond);
  void SpelKnoppenBruikbaar(bool bruikbaar);
  void StapKnoppenBruikbaar(bool terug, bool vooruit);

  // The menu over the game, its labels in the device's language and its bar filled by the
  // board's progress; and back from any panel to the button panel.
  void PresenteerMenu(const BordStand& bord);
  void TerugNaarSpel();
  void PresenteerUitleg();
  void NaarSpellenTavrin();
  void TerugnaarMenu();
  // The list, drawn from the progress: the current puzzle marked, a tick on each solved one,
  // the statistics.
  void NaarSpelLijst(const OpslagSpellen& voortgang);
  void TerugVanSpelLijst();
  void SluitSpelLijst();
  // The explanation opened from the list, whose back button then returns to the list. Closing
  // it answers whether it went back to the list; otherwise the game is to be shown.
  void UitlegVanLijst();
  bool SluitUitleg();
  // Puzzle `nummer` passed on: its link and a line of text to the device's share sheet, or its
  // link to the clipboard; every frame, what the clipboard made of the copy.
  void DeelSpel(int nummer);
  void ToonGedeeld();
  void NaarWinkelPagina();
  void NaarPrivacyPolicy();
  void NaarTavrinSpel(int TavrinNr);
  // What Escape presses: the open panel's way back, so that it does just what that button
  // does; none while no panel is open or its way back takes no press.
  Widget WegTerug() const;

  // The colour scheme, stored and marked. The first start stores blue and answers true (the
  // explanation is to open), with the button panel hidden under it; a stored scheme no button
  // of ours makes becomes blue.
  void VeranderKleur(int Kleur);
  bool HerstelSchermKleur();
  int SchermKleur() const { return SchermKleur_; }
  // The scheme the ball and the background wear: SchermKleur when it is one of the five,
  // else 0 (they keep what they wear).
  int Schema() const;
  // The menu's bar: the right lines of the board when the menu last opened.
  float GoedGehalte() const { return GoedGehalte_; }

  // The design's widgets.
  Widget KnoppenCanvas() const { return KnoppenCanvas_; }
  Widget MenuKnop() const { return MenuKnop_; }
  Widget HintKnop() const { return HintKnop_; }
  Widget MenuCanvas() const { return MenuCanvas_; }
  Widget StartUitlegCanvas() const { return StartUitlegCanvas_; }
  Widget TavrinSpellenCanvas() const { return TavrinSpellenCanvas_; }
  Widget SpelSchaal() const { return SpelSchaal_; }
  Widget KopText() const { return KopText_; }
  Widget BalkText() const { return BalkText_; }
  Widget FelicitatieText() const { return FelicitatieText_; }
  Widget TerugText() const { return TerugText_; }
  Widget HerstartSpelKnop() const { return HerstartSpelKnop_; }
  Widget VolgendSpelText() const { return VolgendSpelText_; }
  Widget VorigSpelText() const { return VorigSpelText_; }
  Widget TavrinKnopText() const { return TavrinKnopText_; }
  Widget UitlegText() const { return UitlegText_; }
  Widget DetailUitlegText() const { return DetailUitlegText_; }
  Widget TerugNaarSpelText() const { return TerugNaarSpelText_; }
  Widget TavrinTerugText() const { return TavrinTerugText_; }
  // Scheme k's button and its marker, k = 1..5 in the order red, green, blue, grey, black.
  Widget KleurKnop(int k) const { return KleurKnoppen_[static_cast<std::size_t>(k - 1)]; }
  Widget DuimRood() const { return Duimen_[0]; }
  Widget DuimGroen() const { return Duimen_[1]; }
  Widget DuimBlauw() const { return Duimen_[2]; }
  Widget DuimGrijs() const { return Duimen_[3]; }
  Widget DuimZwart() const { return Duimen_[4]; }
  Widget WinkelKnop() const { return WinkelKnop_; }
  Widget PrivacyKnop() const { return PrivacyKnop_; }
  // The other games 1..9.
  Widget TavrinSpelKnop(int n) const { return TavrinSpelKnoppen_[static_cast<std::size_t>(n - 1)]; }

  // Our own beyond the design: undo and redo on the button panel, and the puzzle list that
  // the menu's LijstKnop opens (index = puzzle number; a tick on each solved one).
  Widget OngedaanKnop() const { return OngedaanKnop_; }
  Widget OpnieuwKnop() const { return OpnieuwKnop_; }
  Widget LijstKnop() const { return LijstKnop_; }
  Widget SpelLijstCanvas() const { return SpelLijstCanvas_; }
  Widget SpelLijstTitel() const { return SpelLijstTitel_; }
  Widget SpelLijstTerug() const { return SpelLijstTerug_; }
  const std::array<Widget, AantalPuzzels + 1>& SpelLijstNummers() const { return SpelLijstNummers_; }
  const std::array<Widget, AantalPuzzels + 1>& SpelLijstVinkjes() const { return SpelLijstVinkjes_; }
  // The list's ways on to the generated puzzles: the highest one reached, and the next new one.
  Widget SpelLijstMeer() const { return SpelLijstMeer_; }
  Widget SpelLijstNieuw() const { return SpelLijstNieuw_; }
  // The list's statistics, drawn as it opens.
  Widget SpelLijstStatistiek() const { return SpelLijstStatistiek_; }
  // The list's way to the explanation, its way to pass the puzzle on where the device has one,
  // and what a copy of the link did.
  Widget SpelLijstUitleg() const { return SpelLijstUitleg_; }
  Widget SpelLijstDelen() const { return SpelLijstDelen_; }
  Widget SpelLijstGedeeld() const { return SpelLijstGedeeld_; }
  // The list's way to the puzzle of the day, with its date, its tick once solved and the runs
  // of days; not shown while the device's clock is outside the dates we number.
  Widget SpelLijstVandaag() const { return SpelLijstVandaag_; }
  Widget SpelLijstVandaagVinkje() const { return SpelLijstVandaagVinkje_; }

 private:
  void ToonDuim(int k);
  void ToonVandaag(const OpslagSpellen& voortgang, Taal taal);

  scene::Platform& platform_;
  int SchermKleur_ = 0;
  float GoedGehalte_ = 0;
  bool uitleg_van_lijst_ = false;

  Widget KnoppenCanvas_, MenuKnop_, HintKnop_, OngedaanKnop_, OpnieuwKnop_;
  Widget MenuCanvas_, KopText_, FelicitatieText_, BalkText_, SpelSchaal_, TerugText_, HerstartSpelKnop_,
      VorigSpelText_, VolgendSpelText_, TavrinKnopText_, LijstKnop_, WinkelKnop_, PrivacyKnop_;
  std::array<Widget, 5> KleurKnoppen_{}, Duimen_{};
  Widget StartUitlegCanvas_, UitlegText_, DetailUitlegText_, TerugNaarSpelText_;
  Widget TavrinSpellenCanvas_, TavrinTerugText_;
  std::array<Widget, 9> TavrinSpelKnoppen_{};
  Widget SpelLijstCanvas_, SpelLijstTitel_, SpelLijstTerug_, SpelLijstMeer_, SpelLijstNieuw_, SpelLijstUitleg_,
      SpelLijstDelen_, SpelLijstGedeeld_, SpelLijstVandaag_, SpelLijstVandaagVinkje_, SpelLijstStatistiek_;
  std::array<Widget, AantalPuzzels + 1> SpelLijstNummers_{}, SpelLijstVinkjes_{};
};
