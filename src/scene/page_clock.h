#pragma once

// Game time for a front end that runs frames only while the game needs them (the page). The
// game clock follows the front end's own clock, in seconds, except that a rest (no frame asked
// for) counts as one frame, and a frame later than the longest (a page in the background)
// counts as the longest, so that a hint's waits do not all run out in one step.
//
// Input between frames reads the clock caught up to the input's own moment, the moment the
// front end draws what it changed; the frames after it go on from there. Both ends of a press
// are so read alike, and a press measures what it lasted however the frames fall around it.
namespace scene {

class PageClock {
 public:
  static constexpr double kOneFrame = 1.0 / 60;
  static constexpr double kLongestFrame = 0.25;
  // Every frame moves the clock, so that a step that goes on at the next frame does.
  static constexpr double kShortestFrame = 0.001;
  // A timer lands late by a moment; the display frames of a wait's end are asked for one by
  // one from this long before it.
  static constexpr double kWakeLead = 0.05;

  // Game seconds that a frame at front-end time `now` advances the clock.
  double Frame(double now);
  // Game seconds up to input at `now`; a frame follows at once.
  double Input(double now);
  // After a frame: how far the clock may go by the next reading, from what the game asked for
  // (game seconds until it needs a frame, infinity for none); and the seconds from `now` until
  // the front end asks for a display frame: at once when the wait ends within the lead, a
  // timer when it ends later, never when nothing is due.
  double AfterFrame(double next_frame_in, double now);
  // The front-end seconds that the readings since the last call did not give the game clock:
  // rests, and frames later than the longest (Clock::Rest).
  double TakeRest();

 private:
  double CatchUp(double now);

  double reckoned_ = -1;  // the front-end time the game clock has reached; none yet below 0
  double allowance_ = kOneFrame;
  double rest_ = 0;
};

}  // namespace scene
