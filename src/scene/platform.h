#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "scene/camera.h"
#include "scene/device.h"
#include "scene/input.h"
#include "scene/reload.h"
#include "scene/routines.h"
#include "scene/scene_graph.h"
#include "scene/store.h"
#include "scene/widgets.h"

// Everything a game scene runs on. The front end (browser or test) owns one Platform,
// feeds it presses and touches, and calls Frame once per displayed frame.
namespace scene {

// Whatever a scene start makes and keeps alive until the next reload.
class SceneContent {
 public:
  virtual ~SceneContent() = default;
};

class Platform : public SceneReload {
 public:
  using SceneStart = Callback<std::unique_ptr<SceneContent>(Platform&)>;

  Platform(Store& store, Device& device);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // Runs the scene start now; the scene is then at its frame 0.
  void Start(SceneStart scene_start);
  // Discard every scene object and run the scene start again as the next frame (never in
  // the middle of the operation that asked for it).
  void RequestReload() override { reload_requested_ = true; }
  bool ReloadRequested() const { return reload_requested_; }

  // One displayed frame: the clock (game time by `seconds`, and a rest before it by `rested`),
  // then a pending reload, or per-frame behaviours and routines.
  void Frame(double seconds, double rested = 0);
  // The front end's clock moved, before input: game time by `seconds`, and a rest by `rested`
  // beyond it. The scene's time watchers hear of it before anything reacts to the input, so
  // that what they see of the scene held for the whole time that went by.
  void PassTime(double seconds, double rested = 0);
  // Runs `watcher` whenever time passes (every frame, and before input) and whenever the page
  // is shown or hidden, until the next reload.
  void WatchTime(Callback<void()> watcher) { time_watchers_.push_back(std::move(watcher)); }
  // Whether the page is on screen: the front end says so as it changes (the browser's
  // visibilitychange), after passing the time up to the change.
  bool PageVisible() const { return page_visible_; }
  void SetPageVisible(bool visible);
  // Every press begun on the scene, on a target or not, blocked or not: a tap anywhere.
  std::uint64_t PressesBegun() const { return presses_begun_; }
  // Game seconds until the game needs a frame of its own accord: 0 while a touch is down, a
  // reload waits or a routine goes on at the next frame; infinity when only input or a
  // change from outside can make anything happen.
  double NextFrameIn() const;
  std::uint64_t SceneFrame() const { return frame_number_ - scene_started_at_; }
  SceneContent* Content() const { return content_.get(); }

  // Per-frame behaviours live until the next reload.
  void EveryFrame(Callback<void()> behaviour) { behaviours_.push_back(std::move(behaviour)); }

  // A press by one pointer on a scene object (or on nothing, kNone). The end goes to the
  // object whose press began, wherever the pointer is by then.
  void PressBegin(int pointer, Handle target, Vec2 position);
  void PressEnd(int pointer, Vec2 position);

  SceneGraph scene;
  Widgets widgets;
  Camera camera;
  // Width over height of the view the scene is drawn into. The front end keeps it current; it
  // is the screen's, so a reload keeps it.
  float view_aspect = 1;
  Clock clock;
  Routines routines{clock};
  Input input;
  Store& store;
  Device& device;

 private:
  void RunSceneStart();
  void RunTimeWatchers();

  SceneStart scene_start_;
  std::unique_ptr<SceneContent> content_;
  std::vector<Callback<void()>> behaviours_;
  std::vector<Callback<void()>> time_watchers_;
  bool page_visible_ = true;
  std::uint64_t presses_begun_ = 0;
  struct Press {
    Handle target = kNone;
    std::uint64_t blockers_raised = 0;
  };
  std::map<int, Press> pressed_;
  std::uint64_t frame_number_ = 0;
  std::uint64_t scene_started_at_ = 0;
  bool reload_requested_ = false;
};

}  // namespace scene
