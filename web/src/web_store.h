#pragma once
#include "scene/store.h"

// The game's named integers in localStorage, each under its own name and written at once.
// When storage is missing or refuses a write, play goes on from memory and the player is
// told once that progress will not be kept.
class WebStore : public scene::Store {
 public:
  WebStore();
  int Read(std::string_view key) const override;
  void Write(std::string_view key, int value) override;
  void DeleteAll() override;

 private:
  void LoseDurability() const;

  // Everything read or written this session, so that a storage failure loses nothing.
  mutable scene::MemoryStore memory_;
  mutable bool durable_;
};
