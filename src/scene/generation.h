#pragma once
#include <string>

#include "scene/callback.h"

namespace scene {

// Makes the records of generated puzzles away from the game's frames: the page in a worker,
// a headless front end at once.
class Generation {
 public:
  // The record's text, or an empty text when it could not be made. It comes between frames,
  // or at once inside RequestRecord.
  using Answer = Callback<void(int number, const std::string& record)>;
  virtual ~Generation() = default;
  virtual void RequestRecord(int number, Answer answer) = 0;
};

}  // namespace scene
