#include "scene/platform.h"

namespace scene {

Platform::Platform(Store& store_in, Device& device_in) : store(store_in), device(device_in) {}

Platform::~Platform() {
  // The content holds press handlers and bindings that point into the scene.
  content_.reset();
}

void Platform::Start(SceneStart scene_start) {
  scene_start_ = std::move(scene_start);
  RunSceneStart();
}

void Platform::RunSceneStart() {
  routines.Clear();
  behaviours_.clear();
  time_watchers_.clear();
  pressed_.clear();
  content_.reset();
  scene.Clear();
  widgets.Clear();
  camera = Camera{};
  scene_started_at_ = frame_number_;
  reload_requested_ = false;
  content_ = scene_start_(*this);
}

void Platform::PassTime(double seconds, double rested) {
  clock.Rest(rested);
  clock.Advance(seconds);
  RunTimeWatchers();
}

void Platform::SetPageVisible(bool visible) {
  page_visible_ = visible;
  RunTimeWatchers();
}

void Platform::RunTimeWatchers() {
  for (std::size_t i = 0; i < time_watchers_.size(); ++i) time_watchers_[i]();
}

void Platform::Frame(double seconds, double rested) {
  ++frame_number_;
  PassTime(seconds, rested);
  if (reload_requested_) {
    // The reloaded scene's start is a frame of its own, as the first start is.
    RunSceneStart();
    return;
  }
  for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]();
  routines.RunDue();
}

double Platform::NextFrameIn() const {
  if (reload_requested_ || !input.touches.empty()) return 0;
  return routines.NextDueIn();
}

void Platform::PressBegin(int pointer, Handle target, Vec2 position) {
  ++presses_begun_;
  if (target == kNone || !scene.Alive(target) || scene.PressesBlocked()) return;
  PressHandler* handler = scene.GetPressHandler(target);
  if (handler == nullptr) return;
  pressed_[pointer] = {target, scene.BlockersRaised()};
  handler->PressBegin(scene.PressTag(target), position);
}

void Platform::PressEnd(int pointer, Vec2 position) {
  const auto it = pressed_.find(pointer);
  if (it == pressed_.end()) return;
  const Press press = it->second;
  pressed_.erase(it);
  const Handle target = press.target;
  // A press the board was closed to at any moment since it began counts for nothing: its end
  // would otherwise change a line under a hint that is running or has just set it.
  if (!scene.Alive(target) || scene.PressesBlocked() || scene.BlockersRaised() != press.blockers_raised) return;
  if (PressHandler* handler = scene.GetPressHandler(target)) handler->PressEnd(scene.PressTag(target), position);
}

}  // namespace scene
