// Game time for a page that runs frames only when the game needs them: presses measured across
// a rest, waits that keep their length, and the frames a page asks for.
#include "scene/page_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "scene/platform.h"

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr double kRefresh = 1.0 / 60;

// A display refresh as a browser stamps it, to a tenth of a millisecond.
double Refresh(int k) { return std::round(k * kRefresh * 1e4) / 1e4; }

struct PressTimes : scene::PressHandler {
  const scene::Clock* clock = nullptr;
  double begin = 0, end = 0;
  void PressBegin(int, scene::Vec2) override { begin = clock->Now(); }
  void PressEnd(int, scene::Vec2) override { end = clock->Now(); }
};

struct Target : scene::SceneContent {
  PressTimes press;
  scene::Handle object = scene::kNone;
};

// The page's side: its clock, and how it feeds frames and input into the platform.
struct Page : ::testing::Test {
  scene::MemoryStore store;
  scene::FixedDevice device;
  scene::Platform platform{store, device};
  scene::PageClock clock;
  Target* target = nullptr;

  void SetUp() override {
    clock = {};
    platform.Start([this](scene::Platform& p) {
      auto content = std::make_unique<Target>();
      content->press.clock = &p.clock;
      content->object = p.scene.Create(scene::Shape::PressTarget);
      p.scene.SetPressHandler(content->object, &content->press);
      target = content.get();
      return content;
    });
  }
  // A frame at page time `now`; returns when the page next asks for a display frame.
  double Frame(double now) {
    const double seconds = clock.Frame(now);
    platform.Frame(seconds, clock.TakeRest());
    return clock.AfterFrame(platform.NextFrameIn(), now);
  }
  void Down(double now) {
    const double seconds = clock.Input(now);
    platform.PassTime(seconds, clock.TakeRest());
    platform.PressBegin(0, target->object, {10, 10});
    platform.input.touches.push_back({});
  }
  void Up(double now) {
    const double seconds = clock.Input(now);
    platform.PassTime(seconds, clock.TakeRest());
    platform.input.touches.clear();
    platform.PressEnd(0, {10, 10});
  }
  // Frames at every refresh from `first` while the finger is down, then the lift at `up`.
  void HoldUntil(double first, double up) {
    for (double t = first; t < up; t += kRefresh) Frame(t);
    Up(up);
  }
  double Pressed() const { return target->press.end - target->press.begin; }
};

TEST_F(Page, AfterARestAPressLastsOnTheGameClockWhatItLasted) {
  struct Case {
    double first_frame;  // after the touch: a frame stamped before the touch is handled, or later
    double length;
  };
  const Case cases[] = {{-0.004, 0.201}, {0.001, 0.201}, {0.016, 0.201}, {-0.004, 0.199}, {0.016, 0.199}, {0.008, 0.05}};
  for (const Case& c : cases) {
    SetUp();
    EXPECT_EQ(Frame(1.0), kNever) << "the page rests";
    Down(9.0);
    HoldUntil(9.0 + c.first_frame, 9.0 + c.length);
    EXPECT_NEAR(Pressed(), c.length, 1e-9) << "first frame " << c.first_frame << " s after the touch";
  }
}

TEST_F(Page, APressInTheMiddleOfAWaitMeasuresItselfAndTheWaitKeepsItsLength) {
  bool waited = false;
  Frame(1.0);
  platform.routines.Start([&waited, going = false]() mutable {
    if (going) {
      waited = true;
      return scene::Resume::End();
    }
    going = true;
    return scene::Resume::After(2.5);
  });
  EXPECT_NEAR(Frame(1.0 + kRefresh), 2.5 - kRefresh - scene::PageClock::kWakeLead, 1e-9)
      << "a timer, a moment before the wait ends";
  Down(2.0);
  HoldUntil(2.0 + 0.005, 2.1);
  EXPECT_NEAR(Pressed(), 0.1, 1e-9);
  Frame(2.1 + 0.005);
  Frame(3.498);
  EXPECT_FALSE(waited) << "a frame before the wait's end";
  Frame(3.5);
  EXPECT_TRUE(waited) << "the frame that reaches it";
}

// What the game clock leaves out the clock still says it elapsed, so a player's time counts
// it whole.
TEST_F(Page, ARestCountsAsOneFrameAndALateFrameAsTheLongest) {
  Frame(1.0);
  const double before = platform.clock.Now();
  const double elapsed = platform.clock.Elapsed();
  Frame(60.0);  // woken by another tab's change
  EXPECT_NEAR(platform.clock.Now() - before, scene::PageClock::kOneFrame, 1e-9);
  EXPECT_NEAR(platform.clock.Elapsed() - elapsed, 59.0, 1e-9);
  platform.input.touches.push_back({});
  Frame(60.0 + kRefresh);
  const double running = platform.clock.Now();
  Frame(63.0);  // the page was in the background
  EXPECT_NEAR(platform.clock.Now() - running, scene::PageClock::kLongestFrame, 1e-9);
  EXPECT_NEAR(platform.clock.Elapsed() - elapsed, 62.0, 1e-9);
  Down(70.0);
  EXPECT_NEAR(platform.clock.Elapsed() - elapsed, 69.0, 1e-9) << "input catches up the rest too";
}

// A hint's pace on a 60 Hz display whose frames each take 8 ms of the page's work before it
// asks for the next: 19 turning steps of 0.01 s, then blinks of 0.3 s and 0.2 s.
TEST_F(Page, AHintStepsOnceEveryRefreshAndEachWaitEndsAtTheFirstRefreshThatReachesIt) {
  constexpr double kWork = 0.008;
  std::vector<int> steps;  // the refresh of each step
  int refresh = 0;
  platform.routines.Start([&, step = 0]() mutable {
    steps.push_back(refresh);
    ++step;
    if (step < 19) return scene::Resume::After(0.01);
    if (step == 19) return scene::Resume::After(0.3);
    if (step == 20) return scene::Resume::After(0.2);
    return scene::Resume::End();
  });
  double asks_at = 0;  // page time the page asks for a display frame
  for (refresh = 1; refresh < 200 && platform.routines.Running() > 0; ++refresh) {
    const double t = Refresh(refresh);
    if (asks_at > t) continue;  // no frame asked for this refresh
    platform.Frame(clock.Frame(t));
    asks_at = t + kWork + clock.AfterFrame(platform.NextFrameIn(), t + kWork);
  }
  ASSERT_EQ(steps.size(), 21U);
  for (std::size_t k = 1; k < 19; ++k) EXPECT_EQ(steps[k], steps[k - 1] + 1) << "turning step " << k;
  EXPECT_EQ(steps[19] - steps[18], 18) << "0.3 s: 18 refreshes";
  EXPECT_EQ(steps[20] - steps[19], 12) << "0.2 s: 12 refreshes";
}

TEST_F(Page, AtRestThePageAsksForNoFrame) {
  Frame(1.0);
  EXPECT_EQ(Frame(1.0 + kRefresh), kNever);
  Down(5.0);
  EXPECT_EQ(Frame(5.0 + kRefresh), 0) << "a finger is down";
  Up(5.05);
  EXPECT_EQ(Frame(5.05 + kRefresh), kNever);
}

}  // namespace
