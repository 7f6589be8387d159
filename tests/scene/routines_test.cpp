/*
 * Steps routines by hand against a clock the tests move themselves. A routine is a callable that
 * keeps its own state and returns when it wants to go on: at the next frame, after some seconds,
 * or not at all. Start runs the first step at once; later steps need the clock advanced and then a
 * run of what is due.
 */
#include "scene/routines.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// The clock must be declared before the routines, as members are built in that order and the
// routines are built from it.
struct Loop {
  scene::Clock clock;
  scene::Routines routines{clock};
  void Frame() {
    // Time moves first, so a wait that runs out in this frame is resumed in this frame and not one
    // later.
    clock.Advance(1.0 / 60.0);
    routines.RunDue();
  }
};

TEST(Routines, FirstStepRunsAtOnceAndEachLaterStepInItsOwnFrame) {
  Loop loop;
  std::vector<int> steps;
  loop.routines.Start([&, step = 0]() mutable {
    steps.push_back(step);
    return ++step < 3 ? scene::Resume::NextFrame() : scene::Resume::End();
  });
  EXPECT_EQ(steps, (std::vector<int>{0}));
  loop.Frame();
  loop.Frame();
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(loop.routines.Running(), 0U);
  // One frame more than the routine has steps, to show that an ended routine is not called again.
  loop.Frame();
  EXPECT_EQ(steps.size(), 3U);
}

TEST(Routines, WaitsInGameSeconds) {
  Loop loop;
  int resumed_in_frame = -1;
  int frame = 0;
  loop.routines.Start([&, waited = false]() mutable {
    if (!waited) {
      waited = true;
      return scene::Resume::After(0.3);
    }
    resumed_in_frame = frame;
    return scene::Resume::End();
  });
  // The limit of 100 frames ends the loop if the routine is never resumed; the check below then
  // fails on -1.
  while (resumed_in_frame < 0 && frame < 100) {
    ++frame;
    loop.Frame();
  }
  EXPECT_EQ(resumed_in_frame, 18) << "0.3 s at 60 frames a second";
}

TEST(Routines, ARoutineStartedByAStepWaitsForTheNextFrame) {
  Loop loop;
  std::vector<char> order;
  loop.routines.Start([&, step = 0]() mutable {
    // The first step only passes the time, so that the inner routine is started from within a
    // frame's run, not from the test body.
    if (step++ == 0) return scene::Resume::NextFrame();
    order.push_back('a');
    loop.routines.Start([&, inner = 0]() mutable {
      // The inner first step runs inside Start, which puts 'b' in the same frame as 'a'; 'c' has
      // to wait although that frame's run is still going on.
      order.push_back(inner++ == 0 ? 'b' : 'c');
      return inner < 2 ? scene::Resume::NextFrame() : scene::Resume::End();
    });
    return scene::Resume::End();
  });
  loop.Frame();
  EXPECT_EQ(order, (std::vector<char>{'a', 'b'}));
  loop.Frame();
  EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'c'}));
}

// What the front end asks before it lets the page sleep.
TEST(Routines, NextDueInSaysHowLongTheEarliestWaitStillRuns) {
  Loop loop;
  EXPECT_EQ(loop.routines.NextDueIn(), std::numeric_limits<double>::infinity()) << "none running";
  loop.routines.Start([waited = false]() mutable {
    if (waited) return scene::Resume::End();
    waited = true;
    return scene::Resume::After(2.5);
  });
  EXPECT_NEAR(loop.routines.NextDueIn(), 2.5, 1e-5);
  // Only the clock moves here. Nothing due is run, so the routine is still waiting, with 2.5 - 1 =
  // 1.5 seconds left.
  loop.clock.Advance(1);
  EXPECT_NEAR(loop.routines.NextDueIn(), 1.5, 1e-5);
  loop.routines.Start([step = 0]() mutable { return step++ == 0 ? scene::Resume::NextFrame() : scene::Resume::End(); });
  EXPECT_EQ(loop.routines.NextDueIn(), 0) << "a routine that goes on at the next frame";
  loop.Frame();
  EXPECT_NEAR(loop.routines.NextDueIn(), 1.5 - 1.0 / 60, 1e-5);
  loop.clock.Advance(1.5 - 1.0 / 60);
  EXPECT_EQ(loop.routines.NextDueIn(), 0) << "the wait has run out";
}

}  // namespace
