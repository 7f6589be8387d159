#pragma once
#include <cstdint>

#include "puzzles/opslag_spellen.h"
#include "scene/platform.h"
#include "screens/adres_volger.h"

class SpelOpzet;

// Counts the time spent on the scene's puzzle and the hints used on it, and says a solve with
// a banner clear of the ball that offers the next puzzle. The time counts only while the board
// takes taps before the player's eyes: the page on screen, the board built and shown with no
// panel over it, no hint running, the puzzle not solved. It looks whenever time passes (every
// frame, and before every input: what it sees then has held since the frame or the input
// before) and whenever the page is shown or hidden. Made by each scene that plays, with its
// panel.
class TijdTeller {
 public:
  // Long enough to read the banner twice; any tap takes it away sooner.
  static constexpr double kUitslagSeconden = 6;

  TijdTeller(scene::Platform& platform, OpslagSpellen& voortgang, const SpelOpzet& opzet, const AdresVolger& adres);
  TijdTeller(const TijdTeller&) = delete;
  TijdTeller& operator=(const TijdTeller&) = delete;

  void Kijk();
  bool Telt() const;

  // The banner, its line and its way on.
  scene::WidgetHandle UitslagCanvas = scene::kNoWidget, UitslagText = scene::kNoWidget, UitslagVolgend = scene::kNoWidget;

 private:
  void ToonUitslag(const Uitslag& uitslag);
  void VerbergUitslag();

  scene::Platform& platform_;
  OpslagSpellen& voortgang_;
  const SpelOpzet& opzet_;
  const AdresVolger& adres_;
  // The scene's puzzle: a move to another one counts nothing more to it.
  const int nummer_;
  double gekeken_ = 0;  // the clock's Elapsed at the last look
  bool telt_ = false;
  bool hint_liep_ = false;
  // Solved in this scene, which counts no further, or loaded solved: one that another tab
  // solved was not played here.
  bool afgerond_;
  // The presses begun when the banner came.
  std::uint64_t drukken_ = 0;
};
