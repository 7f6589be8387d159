/*
 * Keeps line changes in a ring and hands them back as whole steps for undo and redo. Begin cuts
 * off what lies past the cursor, then Voeg appends and leaves the cursor at the end. The MetVorige
 * flags alone mark where one step stops and the next starts.
 */
#include "puzzles/stap_geschiedenis.h"

void StapGeschiedenis::Leg(int nummer, const LijnWijziging& wijziging) {
  if (wijziging.Oud == wijziging.Nieuw) return;
  Begin(nummer);
  Voeg({wijziging.Lijn, wijziging.Oud, wijziging.Nieuw, false});
}

void StapGeschiedenis::LegHerstart(int nummer, const StandRij& voor) {
  bool eerste = true;
  for (int n = 1; n <= AantalStrepen; ++n) {
    if (voor[n] == LijnStand::Dun) continue;
    // Waits for the first line that is not thin, so restarting an empty board keeps the undone
    // steps.
    if (eerste) Begin(nummer);
    Voeg({n, voor[n], LijnStand::Dun, !eerste});
    eerste = false;
  }
}

void StapGeschiedenis::Wis() {
  begin_ = aantal_ = plek_ = 0;
  nummer_ = 0;
}

StapGeschiedenis::Stap StapGeschiedenis::TerugStap() const {
  // Needs plek_ above 0, or the subtraction wraps.
  std::size_t begin = plek_ - 1;
  while (Op(begin).MetVorige) --begin;
  return {*this, begin, plek_ - begin};
}

StapGeschiedenis::Stap StapGeschiedenis::VooruitStap() const {
  std::size_t einde = plek_ + 1;
  while (einde < aantal_ && Op(einde).MetVorige) ++einde;
  return {*this, plek_, einde - plek_};
}

void StapGeschiedenis::Begin(int nummer) {
  if (nummer != nummer_) Wis();
  nummer_ = nummer;
  aantal_ = plek_;
}

void StapGeschiedenis::Voeg(const Wijziging& wijziging) {
  if (aantal_ == kMaximum) {
    // The oldest step goes whole: none is left half taken.
    do {
      begin_ = (begin_ + 1) % kMaximum;
      --aantal_;
      --plek_;
    } while (aantal_ > 0 && Op(0).MetVorige);
  }
  wijzigingen_[(begin_ + aantal_) % kMaximum] = wijziging;
  plek_ = ++aantal_;
}
