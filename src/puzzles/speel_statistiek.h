#pragma once
#include <string>
#include <string_view>

#include "scene/store.h"

// The time spent on puzzles and the hints used, and what the puzzle list's statistics make of
// them, under keys of our own. Times are kept in tenths of a second.
//
// The attempt going on belongs to the board the store holds: its puzzle, time and hints are
// kept beside the line states, go on across a reload, and end unsolved with every wipe of the
// board (a restart, a move to another puzzle), which starts it clean. A solve ends it too, and
// leaves what no wipe touches: its time in a ring of the last UitslagPlaatsen solves, for the
// median, and three totals of every solve timed (how many, their hints, the best time). So at
// most 3 + UitslagPlaatsen + 4 stored numbers, whatever is played.
//
// Every write adds what this game counted to the value as it is stored by now, so two tabs on
// one puzzle lose nothing of each other's; a tab whose puzzle the store has left writes
// nothing of it. A stored value that no release writes (negative, a time longer than
// kLangsteTijd, more hints than kMeesteHints) reads as nothing.
inline constexpr int UitslagPlaatsen = 64;

// The time and hints of one attempt at a puzzle, as the banner of its solve says them.
struct Uitslag {
  int Tienden = 0;
  int Hints = 0;
};

class SpeelStatistiek {
 public:
  // 100 hours: a count goes no further, and a stored time beyond it is no time of ours.
  static constexpr int kLangsteTijd = 100 * 3600 * 10;
  static constexpr int kMeesteHints = 10000;
  // Counted time is written once this much of it waits, besides every solve and every pause.
  static constexpr double kBewaarNa = 5;

  explicit SpeelStatistiek(scene::Store& store) : store_(store) {}
  SpeelStatistiek(const SpeelStatistiek&) = delete;
  SpeelStatistiek& operator=(const SpeelStatistiek&) = delete;

  // Seconds of play on puzzle `nummer`; a hint used on it, written at once.
  void TelTijd(int nummer, double seconden);
  void TelHint(int nummer);
  // What this game counted and has not written yet, added to the store now.
  void Bewaar();
  // The attempt at `nummer` so far, stored and counted.
  Uitslag Poging(int nummer) const;
  // Puzzle `nummer` is solved: its attempt is over and counts in the totals, the next one
  // starts from nothing. The attempt's time and hints.
  Uitslag Opgelost(int nummer);
  // The store's board is wiped, by a restart or a move to another puzzle: the attempt ends
  // unsolved, with what this game counted of it.
  void WisPoging();

  // What the list shows: the solves timed, their hints, the best time and the median of the
  // last solve times kept (tenths; 0 when none).
  struct Overzicht {
    int Aantal = 0;
    long long Hints = 0;
    int Beste = 0;
    int Mediaan = 0;
  };
  Overzicht Lees() const;

 private:
  int Lees(std::string_view naam, int hoogste) const;
  bool IsHuidig(int nummer) const;
  // The attempt the store holds, when it is at `nummer`.
  Uitslag Opgeslagen(int nummer) const;
  void Schrijf(int nummer, const Uitslag& poging);

  scene::Store& store_;
  // Counted and not yet written: of one puzzle at a time.
  int nummer_ = 0;
  double seconden_ = 0;
};

// A time as the banner and the list show it: minutes, then two digits of seconds ("3:07").
std::string TijdTekst(int tienden);
