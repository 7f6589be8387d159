#pragma once
#include <cstdint>
#include <vector>

#include "scene/callback.h"

// Stepped routines: work spread over displayed frames. Starting a routine runs its first
// step at once; every step says when the routine goes on: at the next frame, after a number
// of seconds of game time, or never (it ends).
namespace scene {

struct Resume {
  enum class Kind : std::uint8_t { NextFrame, AfterSeconds, End };
  Kind kind = Kind::End;
  double seconds = 0;

  static Resume NextFrame() { return {Kind::NextFrame, 0}; }
  static Resume After(double seconds) { return {Kind::AfterSeconds, seconds}; }
  static Resume End() { return {Kind::End, 0}; }
};

// One call runs one step; the routine keeps its own place between calls.
using Step = Callback<Resume()>;

// Game time in seconds: the time of the current frame, advanced once per frame. A front end
// that handles input between frames and draws it at once brings it up to the input's moment
// first (PageClock).
class Clock {
 public:
  double Now() const { return now_; }
  void Advance(double seconds) { now_ += seconds; }
  // Seconds gone by on the front end's own clock, rests included: game time counts a rest
  // between frames as one frame (PageClock), but a player thinking over the board through it
  // spends all of it.
  double Elapsed() const { return now_ + rested_; }
  // The front end's clock went on by `seconds` that game time did not.
  void Rest(double seconds) { rested_ += seconds; }

 private:
  double now_ = 0;
  double rested_ = 0;
};

class Routines {
 public:
  explicit Routines(const Clock& clock) : clock_(clock) {}

  void Start(Step step);
  // Once per frame, after the clock has advanced: every routine whose time has come runs one
  // step. Routines started during this call wait for a later frame.
  void RunDue();
  std::size_t Running() const { return routines_.size(); }
  // Game seconds until a routine's next step is due: 0 when one goes on at the next frame,
  // infinity when none is running.
  double NextDueIn() const;
  void Clear() { routines_.clear(); }

 private:
  struct Running_ {
    Step step;
    double due = 0;  // game time the next step waits for
    bool next_frame = false;  // or any later frame
  };
  bool Schedule(Running_& r, Resume resume) const;
  bool Due(const Running_& r) const;

  const Clock& clock_;
  std::vector<Running_> routines_;
};

}  // namespace scene
