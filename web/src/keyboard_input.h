#pragma once
#include <cstdint>
#include <string>

#include "scene/callback.h"
#include "screens/toetsen.h"

// The board played by keys: the board's element over the canvas takes focus after the play
// screen's buttons, hears
// the arrows, Space and Enter, + and -, N and Shift+N, and H for a hint; Escape closes the
// open panel wherever focus is. What the game says goes to the page's one polite live region,
// the last text of a burst of keys only.
class KeyboardInput {
 public:
  // `before` and `after` run around every key the game hears of.
  KeyboardInput(ToetsBediening& toetsen, scene::Callback<void()> before, scene::Callback<void()> after);
  KeyboardInput(const KeyboardInput&) = delete;
  KeyboardInput& operator=(const KeyboardInput&) = delete;

  void Key(int key);
  void Focus(bool keyboard);
  // After the widgets are mirrored, every frame and input: the board's place, name and
  // whether Tab reaches it, and anything new to say.
  void Sync(int scene);

 private:
  ToetsBediening& toetsen_;
  const scene::Callback<void()> before_, after_;
  int named_scene_ = -1;
  int playable_ = -1;
  std::uint64_t said_ = 0;
};
