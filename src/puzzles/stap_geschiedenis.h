#pragma once
#include <cstddef>
#include <vector>

#include "board/bord.h"

// The steps taken on one puzzle's board, in order, and how far back the player has gone: the
// steps before the cursor can be undone, those after it redone. A step is one line change (a
// tap, a hint) or many at once (a restart). Held in memory only.
class StapGeschiedenis {
 public:
  // One line change: the line went from Oud to Nieuw.
  struct Wijziging {
    int Lijn = 0;
    int Oud = 0;
    int Nieuw = 0;
    // Taken back and again together with the change before it, as one step.
    bool MetVorige = false;
  };

  // One step's changes in the order they were made.
  class Stap {
   public:
    Stap(const StapGeschiedenis& geschiedenis, std::size_t begin, std::size_t aantal)
        : geschiedenis_(&geschiedenis), begin_(begin), aantal_(aantal) {}
    std::size_t Aantal() const { return aantal_; }
    const Wijziging& operator[](std::size_t i) const { return geschiedenis_->Op(begin_ + i); }

   private:
    const StapGeschiedenis* geschiedenis_;
    std::size_t begin_;
    std::size_t aantal_;
  };

  // Room for a long session, taken once, so recording a step never allocates; past it the
  // oldest steps give way, a restart's changes all together.
  static constexpr std::size_t kMaximum = 4096;
  static_assert(kMaximum > AantalStrepen, "a restart's step must fit");
  StapGeschiedenis() : wijzigingen_(kMaximum) {}

  // A change on puzzle `nummer`'s board. A new step drops every step that was undone; a
  // change that left the line as it was is no step; a step on another puzzle than the steps
  // so far starts the history over.
  void Leg(int nummer, const LijnWijziging& wijziging);
  // Puzzle `nummer` started over from the lines `voor`: every line that was not thin went
  // thin, as one step. A board with nothing on it makes no step.
  void LegHerstart(int nummer, const StandRij& voor);
  // No steps at all, as at the start of a game or on another puzzle.
  void Wis();

  // The puzzle the steps were taken on; 0 before any.
  int Nummer() const { return nummer_; }
  bool KanTerug() const { return plek_ > 0; }
  bool KanVooruit() const { return plek_ < aantal_; }
  // The step to take back and the step to take again; only when there is one.
  Stap TerugStap() const;
  Stap VooruitStap() const;
  // The cursor moved past that step.
  void Terug() { plek_ -= TerugStap().Aantal(); }
  void Vooruit() { plek_ += VooruitStap().Aantal(); }

 private:
  // The i-th change kept, the oldest first.
  const Wijziging& Op(std::size_t i) const { return wijzigingen_[(begin_ + i) % kMaximum]; }
  // A new step begins at the cursor: the steps undone go.
  void Begin(int nummer);
  // One change more at the end, the oldest step making room when there is none.
  void Voeg(const Wijziging& wijziging);

  // A ring: the oldest change at begin_, aantal_ changes kept, the cursor plek_ changes past it.
  std::vector<Wijziging> wijzigingen_;
  std::size_t begin_ = 0;
  std::size_t aantal_ = 0;
  std::size_t plek_ = 0;
  int nummer_ = 0;
};
