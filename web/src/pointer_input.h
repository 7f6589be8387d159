#pragma once
#include <vector>

#include "scene/platform.h"
#include "view.h"

// Touches, the mouse and the wheel, turned into what the game reads: presses on press targets
// between frames, and every frame the list of active touches with their movement. A held
// mouse button is one more touch; a wheel turn is a two-finger pinch for one frame.
class PointerInput {
 public:
  // Listens on the canvas "#canvas", which fills the window from its top left corner;
  // `before` and `after` run around every event the game hears of.
  PointerInput(scene::Platform& platform, const View& view, scene::Callback<void()> before, scene::Callback<void()> after);
  PointerInput(const PointerInput&) = delete;
  PointerInput& operator=(const PointerInput&) = delete;

  void BeginFrame();
  void EndFrame();

  void Down(int id, scene::Vec2 pixel);
  void Move(int id, scene::Vec2 pixel);
  void Up(int id, scene::Vec2 pixel);
  void Wheel(float pixels);
  // Window coordinates (y down) into the game's pixels (y up).
  scene::Vec2 Pixel(int client_x, int client_y) const;
  bool MouseHeld() { return Find(kMouse) != nullptr; }

  static constexpr int kMouse = -1;
  const scene::Callback<void()> before, after;

 private:
  struct Pointer {
    int id;
    scene::Vec2 position;
    scene::Vec2 at_last_frame;
  };
  Pointer* Find(int id);

  scene::Platform& platform_;
  const View& view_;
  std::vector<Pointer> pointers_;  // in the order they went down
  float wheel_ = 0;
};
