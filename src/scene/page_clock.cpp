#include "scene/page_clock.h"

#include <cmath>

namespace scene {

double PageClock::CatchUp(double now) {
  const double passed = reckoned_ < 0 ? kOneFrame : std::fmax(now - reckoned_, 0);
  // A frame's time stamp may lie before the input just read: the clock never goes back.
  reckoned_ = std::fmax(reckoned_, now);
  const double seconds = std::fmin(passed, allowance_);
  rest_ += passed - seconds;
  return seconds;
}

double PageClock::TakeRest() {
  const double rest = rest_;
  rest_ = 0;
  return rest;
}

double PageClock::Frame(double now) {
  const double seconds = CatchUp(now);
  if (seconds >= kShortestFrame) return seconds;
  // The clock runs ahead of the front end by the difference, which the next reading takes back.
  reckoned_ += kShortestFrame - seconds;
  return kShortestFrame;
}

double PageClock::Input(double now) {
  const double seconds = CatchUp(now);
  allowance_ = kLongestFrame;
  return seconds;
}

double PageClock::AfterFrame(double next_frame_in, double now) {
  if (std::isinf(next_frame_in)) {
    allowance_ = kOneFrame;
    return next_frame_in;
  }
  allowance_ = std::fmax(next_frame_in, kLongestFrame);
  return std::fmax(reckoned_ + next_frame_in - kWakeLead - now, 0);
}

}  // namespace scene
