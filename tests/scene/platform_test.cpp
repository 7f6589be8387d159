/*
 * Drives a whole platform on an in-memory store and a fixed device, then tries the store and the
 * widgets by themselves. The fixture hands the platform a start function that builds one press
 * target and one hidden blocker; it runs at once, and again when the next frame carries out a
 * requested reload. Presses, time and page visibility go in through the platform, and the results
 * are read from the recorder, the scene and the clocks. A reload moves the fixture's content
 * pointer to the new scene, so a test that needs an old handle must copy it beforehand.
 */
#include "scene/platform.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Events and tags grow in step, one entry of each per call, so entry i of both lists describes the
// same call. The positions are dropped.
struct Recorder : scene::PressHandler {
  std::vector<char> events;
  std::vector<int> tags;
  void PressBegin(int tag, scene::Vec2) override { events.push_back('b'), tags.push_back(tag); }
  void PressEnd(int tag, scene::Vec2) override { events.push_back('e'), tags.push_back(tag); }
};

struct Content : scene::SceneContent {
  Recorder target;
  scene::Handle object = scene::kNone;
  scene::Handle blocker = scene::kNone;
};

struct PlatformTest : ::testing::Test {
  scene::MemoryStore store;
  scene::FixedDevice device;
  scene::Platform platform{store, device};
  int starts = 0;
  Content* content = nullptr;

  void SetUp() override {
    platform.Start([this](scene::Platform& p) {
      ++starts;
      auto c = std::make_unique<Content>();
      c->object = p.scene.Create(scene::Shape::PressTarget);
      p.scene.SetPressHandler(c->object, &c->target, 7);
      c->blocker = p.scene.Create(scene::Shape::Group);
      p.scene.SetBlocksPresses(c->blocker, true);
      // Hidden from the start, because a shown blocker would keep presses from the target; a test
      // that wants blocking shows it.
      p.scene.SetShown(c->blocker, false);
      // Taken before the return gives the content away. Each start overwrites it, so after a
      // reload it leads to the new content.
      content = c.get();
      return c;
    });
  }
};

TEST_F(PlatformTest, PressEndGoesToTheObjectWherePressBegan) {
  platform.PressBegin(1, content->object, {10, 10});
  // The end names only the pointer and a far-off position, so the target can be known only from
  // the begin with the same pointer number.
  platform.PressEnd(1, {400, 300});
  // The first end used up the press; this one has no object to go to and adds no event.
  platform.PressEnd(1, {400, 300});
  EXPECT_EQ(content->target.events, (std::vector<char>{'b', 'e'}));
  EXPECT_EQ(content->target.tags, (std::vector<int>{7, 7})) << "both with the object's tag";
}

TEST_F(PlatformTest, ShownBlockerKeepsPressesFromObjects) {
  platform.scene.SetShown(content->blocker, true);
  platform.PressBegin(1, content->object, {10, 10});
  platform.PressEnd(1, {10, 10});
  EXPECT_TRUE(content->target.events.empty());
}

TEST_F(PlatformTest, ReloadDiscardsEverythingAsTheNextFrame) {
  platform.scene.Create(scene::Shape::Disc);
  platform.widgets.Create(scene::WidgetKind::Panel, scene::kNoWidget, "panel");
  int behaviour_runs = 0;
  platform.EveryFrame([&] { ++behaviour_runs; });
  platform.RequestReload();
  EXPECT_EQ(starts, 1) << "nothing is discarded inside the operation that asked";
  platform.Frame(0.016);
  EXPECT_EQ(starts, 2);
  // These two are the target and the blocker made by the second start; the disc added above went
  // with the old scene.
  EXPECT_EQ(platform.scene.LiveCount(), 2U);
  EXPECT_EQ(platform.widgets.Count(), 0);
  platform.Frame(0.016);
  EXPECT_EQ(behaviour_runs, 0) << "per-frame behaviours of the old scene are gone";
}

// Death tests fork the process; the thread-safe style runs the statement in a fresh one.
TEST_F(PlatformTest, AHandleKeptAcrossAReloadIsRefusedThoughItsSlotIsTakenAgain) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const scene::Handle object = content->object;
  const scene::WidgetHandle panel = platform.widgets.Create(scene::WidgetKind::Panel, scene::kNoWidget, "panel");
  platform.RequestReload();
  platform.Frame(0.016);
  const scene::WidgetHandle next_panel = platform.widgets.Create(scene::WidgetKind::Panel, scene::kNoWidget, "panel");
  ASSERT_EQ(content->object.Index(), object.Index()) << "the new scene numbers its objects from 0 again";
  // Same index, yet unequal: a handle holds more than its slot number, which is how an old one is
  // told from the new owner of slot 0.
  EXPECT_NE(content->object, object);
  EXPECT_NE(next_panel, panel);
  EXPECT_FALSE(platform.scene.Alive(object));
  EXPECT_TRUE(platform.scene.Alive(content->object));
  EXPECT_DEATH(platform.scene.SetShown(object, false), "scene object handle 0: from before a reload");
  EXPECT_DEATH(platform.scene.Shown(object), "scene object handle 0: from before a reload");
  // Unlike the scene calls above, a press on an old handle does not stop the program; it is
  // dropped.
  platform.PressBegin(1, object, {10, 10});
  platform.PressEnd(1, {10, 10});
  EXPECT_TRUE(content->target.events.empty()) << "a press on the old object is not the new one's";
  EXPECT_DEATH(platform.widgets.SetText(panel, "x"), "widget handle 0: from before a reload");
}

TEST(MemoryStore, MissingReadsZeroAndDeleteAllEmptiesIt) {
  scene::MemoryStore store;
  // A missing name reads as 0, just as a stored 0 would, so only Has can tell the two apart.
  EXPECT_EQ(store.Read("NummerSpel"), 0);
  store.Write("NummerSpel", 4);
  store.Write("NummerSpel", 5);
  EXPECT_EQ(store.Read("NummerSpel"), 5);
  store.DeleteAll();
  EXPECT_FALSE(store.Has("NummerSpel"));
}

TEST(Widgets, ButtonRunsOnlyWhenOnScreenAndUsable) {
  scene::Widgets w;
  const scene::WidgetHandle panel = w.Create(scene::WidgetKind::Panel, scene::kNoWidget, "panel");
  const scene::WidgetHandle button = w.Create(scene::WidgetKind::Button, panel, "button");
  int presses = 0;
  w.Bind(button, [&] { ++presses; });
  EXPECT_TRUE(w.Press(button));
  w.SetUsable(button, false);
  EXPECT_FALSE(w.Press(button));
  w.SetUsable(button, true);
  // The button's own flag is left alone; hiding its parent panel is enough to refuse the press.
  w.SetShown(panel, false);
  EXPECT_FALSE(w.Press(button));
  EXPECT_EQ(presses, 1);
}

// The browser mirror writes a widget again only when its revision moves.
TEST(Widgets, ANewAccessibleNameMovesTheRevisionTheSameOneDoesNot) {
  scene::Widgets w;
  const scene::WidgetHandle button = w.Create(scene::WidgetKind::Button, scene::kNoWidget, "button");
  const std::uint64_t made = w.Revision(button);
  w.SetAccessibleName(button, "Tipp");
  const std::uint64_t named = w.Revision(button);
  EXPECT_GT(named, made);
  w.SetAccessibleName(button, "Tipp");
  EXPECT_EQ(w.Revision(button), named);
  EXPECT_EQ(w.AccessibleName(button), "Tipp");
}

TEST(Widgets, SliderValueStaysWithinItsRange) {
  scene::Widgets w;
  const scene::WidgetHandle bar = w.Create(scene::WidgetKind::Slider, scene::kNoWidget, "bar");
  w.SetSliderMaximum(bar, 428);
  w.SetSliderValue(bar, 28);
  EXPECT_EQ(w.SliderValue(bar), 28);
  // The range starts at 0, so -3 is held as 0 and not refused or kept.
  w.SetSliderValue(bar, -3);
  EXPECT_EQ(w.SliderValue(bar), 0);
}

}  // namespace

namespace {

// A scene's time watchers hear of every passing of time before the frame's work and of every
// change of the page's visibility, see what held since, and go with the scene.
TEST_F(PlatformTest, TimeWatchersLookBeforeTheFramesWorkAndGoWithTheScene) {
  struct Look {
    double elapsed;
    bool visible;
    int routine_steps;
  };
  std::vector<Look> looks;
  int steps = 0;
  platform.WatchTime([&] { looks.push_back({platform.clock.Elapsed(), platform.PageVisible(), steps}); });
  // Start runs the first step at once, so steps is already 1 before the first frame. A look taken
  // after that frame's routines would have read 2.
  platform.routines.Start([&steps] {
    ++steps;
    return scene::Resume::NextFrame();
  });
  // The first argument is game time, the second rest. Elapsed time becomes 0.25 + 10 = 10.25 here
  // and 10.25 + 0.1 + 3 = 13.35 after the next call, while the game clock gets only 0.25 + 0.1 =
  // 0.35.
  platform.Frame(0.25, 10);
  platform.PassTime(0.1, 3);
  platform.SetPageVisible(false);
  ASSERT_EQ(looks.size(), 3U);
  EXPECT_DOUBLE_EQ(looks[0].elapsed, 10.25);
  EXPECT_EQ(looks[0].routine_steps, 1) << "the frame's routine runs after the look";
  EXPECT_DOUBLE_EQ(looks[1].elapsed, 13.35);
  EXPECT_DOUBLE_EQ(platform.clock.Now(), 0.35) << "a rest is no game time";
  EXPECT_FALSE(looks[2].visible);

  platform.RequestReload();
  platform.Frame(0.1);
  // Counted after the reloading frame, so a last look by the old watcher during that frame would
  // not fail the test; only later looks would.
  const std::size_t seen = looks.size();
  platform.Frame(0.1);
  platform.SetPageVisible(true);
  EXPECT_EQ(looks.size(), seen) << "the reloaded scene has no watcher";
}

TEST_F(PlatformTest, EveryPressBegunCountsOnTargetOrNotAndBlockedOrNot) {
  const std::uint64_t before = platform.PressesBegun();
  platform.PressBegin(0, scene::kNone, {1, 1});
  platform.PressEnd(0, {1, 1});
  platform.scene.SetShown(content->blocker, true);
  // The blocker is up, so the target hears nothing, but the press is counted like the one on no
  // object: 2 in all.
  platform.PressBegin(1, content->object, {1, 1});
  platform.PressEnd(1, {1, 1});
  EXPECT_EQ(platform.PressesBegun() - before, 2U);
  EXPECT_TRUE(content->target.events.empty());
}

}  // namespace
