#pragma once
#include "scene/callback.h"

// Asks the browser for animation frames only while the game needs them, so that a page at
// rest costs nothing: the next displayed frame, a frame after a wait, or none until asked.
class FrameLoop {
 public:
  // `frame` runs once per displayed frame with the page's time in milliseconds.
  explicit FrameLoop(scene::Callback<void(double now_ms)> frame) : frame_(std::move(frame)) {}
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  // A frame at the next display.
  void Soon();
  // The next frame after `seconds`: at once for 0 or less, none for infinity (until Soon).
  void In(double seconds);

 private:
  static int OnAnimationFrame(double now_ms, void* user);
  static void OnTimeout(void* user);
  void CancelTimeout();

  scene::Callback<void(double)> frame_;
  bool frame_asked_ = false;
  long timeout_ = 0;  // 0 when none is set
};
