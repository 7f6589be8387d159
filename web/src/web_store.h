#pragma once
#include <string_view>

#include "scene/store.h"

// The game's named integers in localStorage, each under its own name and written at once.
// When storage is missing or refuses a read, write or removal, play goes on from memory and
// the player is told once that progress will not be kept. A refused write or removal changes
// no other value: a name this session has not written is still read from storage. Other tabs of the game share the
// storage: their changes to the game's keys make this tab read its board again.
class WebStore : public scene::Store {
 public:
  WebStore();
  int Read(std::string_view key) const override;
  void Write(std::string_view key, int value) override;
  void Delete(std::string_view key) override;

  // True once when another tab's changes to the game's keys have settled: the scene has to
  // be started again to show them.
  bool TakeOutsideChange();
  // An outside change is waiting to settle, which needs the frames that take it.
  bool OutsideChangePending() const { return outside_change_ms_ >= 0; }
  // From the page's storage event; `key` is null when another tab cleared the storage.
  void NoteOutsideChange(const char* key);

 private:
  // From the first refused write or removal on, values are kept in memory only.
  void LoseWrites() const;

  // Everything read, written or deleted this session (a deleted name as 0), which answers
  // the reads storage cannot, so that a storage failure loses nothing.
  mutable scene::MemoryStore memory_;
  // Storage answers reads; storage takes writes and removals.
  mutable bool readable_;
  mutable bool writable_;
  // Page time of the latest outside change not yet taken; below 0 when there is none.
  double outside_change_ms_ = -1;
};
