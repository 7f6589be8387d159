#pragma once
#include <string>

#include "scene/callback.h"

// Makes the records of generated puzzles away from the game's frames: the page in a worker,
// a headless front end at once. A game service the front end hands to `Spel`, not a part of
// the platform.
class Generatie {
 public:
  // The record's text, or an empty text when it could not be made. It comes between frames,
  // or at once inside VraagRecord.
  using Antwoord = scene::Callback<void(int nummer, const std::string& record)>;
  virtual ~Generatie() = default;
  virtual void VraagRecord(int nummer, Antwoord antwoord) = 0;
};
