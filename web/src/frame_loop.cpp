/*
 * Keeps at most one wake-up pending: an animation frame, or a timeout that asks for one when it
 * fires. Each new request drops the timeout first, and a frame already asked for outranks any
 * wait.
 */
#include "frame_loop.h"

#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <cmath>

namespace {

FrameLoop& Of(void* user) { return *static_cast<FrameLoop*>(user); }

}  // namespace

int FrameLoop::OnAnimationFrame(double now_ms, void* user) {
  FrameLoop& loop = Of(user);
  // Cleared before the callback, so that a Soon or In made inside it can arrange the next frame.
  loop.frame_asked_ = false;
  loop.frame_(now_ms);
  return EM_FALSE;
}

void FrameLoop::OnTimeout(void* user) {
  FrameLoop& loop = Of(user);
  loop.timeout_ = 0;
  loop.Soon();
}

void FrameLoop::Soon() {
  CancelTimeout();
  if (frame_asked_) return;
  frame_asked_ = true;
  emscripten_request_animation_frame(OnAnimationFrame, this);
}

void FrameLoop::In(double seconds) {
  if (seconds <= 0) return Soon();
  CancelTimeout();
  if (std::isinf(seconds) || frame_asked_) return;
  timeout_ = emscripten_set_timeout(OnTimeout, seconds * 1000, this);
}

void FrameLoop::CancelTimeout() {
  if (timeout_ == 0) return;
  emscripten_clear_timeout(timeout_);
  timeout_ = 0;
}
