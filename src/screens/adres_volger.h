#pragma once
#include <string>

#include "puzzles/opslag_spellen.h"
#include "scene/platform.h"
#include "screens/teksten.h"

// The page's address follows the puzzle on screen, and an address the player gives opens its
// puzzle: at once over a board with no line changed, after a question over one with lines
// changed, so that nothing is lost unasked. Any other address, and another day's puzzle than
// today's, leaves the game as it was and says so for a few seconds. Made by each scene that plays, with its two panels.
class AdresVolger {
 public:
  AdresVolger(scene::Platform& platform, OpslagSpellen& voortgang);
  AdresVolger(const AdresVolger&) = delete;
  AdresVolger& operator=(const AdresVolger&) = delete;

  // At the scene's start: the address the player gave, or else the puzzle on screen's.
  void BijStart();
  // Every frame after: the address the player gave since, if any.
  void Volg();

  // While the question is asked, the way back Escape presses: keep playing, which changes
  // nothing; otherwise none.
  scene::WidgetHandle WegTerug() const;

  // The question over everything, its label and answers, and the note over the top.
  scene::WidgetHandle VraagCanvas = scene::kNoWidget, VraagText = scene::kNoWidget, BlijfKnop = scene::kNoWidget,
                      GaKnop = scene::kNoWidget;
  scene::WidgetHandle MeldingCanvas = scene::kNoWidget, MeldingText = scene::kNoWidget;

 private:
  void Besluit(const std::string& fragment);
  void Vraag(int nummer);
  void Meld(TekstSleutel tekst);
  void Blijf();

  scene::Platform& platform_;
  OpslagSpellen& voortgang_;
  // The puzzle the question offers.
  int gevraagd_ = 0;
  // Counts the notes, so that only the last one's time hides it.
  int meldingen_ = 0;
};
