// When the platform needs a frame of its own accord, which the browser asks before it lets
// the page sleep.
#include <gtest/gtest.h>

#include <limits>

#include "scene/platform.h"

namespace {

// What NextFrameIn gives when nothing needs a frame. Infinity equals itself, so EXPECT_EQ can
// compare it.
constexpr double kNever = std::numeric_limits<double>::infinity();

struct Empty : scene::SceneContent {};

struct NextFrameTest : ::testing::Test {
  scene::MemoryStore store;
  scene::FixedDevice device;
  scene::Platform platform{store, device};

  void SetUp() override {
    platform.Start([](scene::Platform&) { return std::make_unique<Empty>(); });
  }
};

TEST_F(NextFrameTest, NothingToDoNeedsNoFrame) {
  platform.Frame(1.0 / 60);
  EXPECT_EQ(platform.NextFrameIn(), kNever);
}

TEST_F(NextFrameTest, EachReasonForAFrameAsksForOne) {
  struct Case {
    const char* reason;
    void (*make)(scene::Platform&);
    double in;
  };
  const Case cases[] = {
      {"a touch is down", [](scene::Platform& p) { p.input.touches.push_back({}); }, 0},
      {"a reload waits", [](scene::Platform& p) { p.RequestReload(); }, 0},
      {"a routine goes on at the next frame",
       [](scene::Platform& p) { p.routines.Start([] { return scene::Resume::NextFrame(); }); }, 0},
      {"a routine waits", [](scene::Platform& p) { p.routines.Start([] { return scene::Resume::After(2.5); }); },
       2.5},
  };
  for (const Case& c : cases) {
    // Starts the platform afresh for each case. A reload or routine left from an earlier case
    // would turn the 2.5 expected of the last one into 0.
    SetUp();
    // The touch from the first case is taken away by hand, so that it cannot answer for the later
    // ones.
    platform.input.touches.clear();
    c.make(platform);
    EXPECT_NEAR(platform.NextFrameIn(), c.in, 1e-5) << c.reason;
  }
}

TEST_F(NextFrameTest, AWaitThatHasRunOutAsksForTheNextFrame) {
  // The flag lives in the callable between its steps: the first step asks for the wait, the second
  // ends the routine.
  platform.routines.Start([waited = false]() mutable {
    if (waited) return scene::Resume::End();
    waited = true;
    return scene::Resume::After(0.5);
  });
  // Only the clock moves here. The wait is over but no frame has run the second step yet, so the
  // routine is due at once.
  platform.clock.Advance(0.5);
  EXPECT_EQ(platform.NextFrameIn(), 0);
  platform.Frame(1.0 / 60);
  EXPECT_EQ(platform.NextFrameIn(), kNever) << "the routine has ended";
}

}  // namespace
