#include "pointer_input.h"

#include <emscripten/html5.h>

#include <algorithm>

#include "picking.h"

namespace {

constexpr int kMouse = PointerInput::kMouse;
constexpr int kPinchA = -2;
constexpr int kPinchB = -3;
// A wheel notch (about 100 pixels) closes or spreads the pinch by 50 pixels: 5 degrees.
constexpr float kWheelToPinch = 0.5F;
constexpr float kPinchSpan = 200;

PointerInput& Of(void* user) { return *static_cast<PointerInput*>(user); }

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
  PointerInput& input = Of(user);
  input.before();
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    const int id = static_cast<int>(t.identifier);
    const scene::Vec2 pixel = input.Pixel(t.clientX, t.clientY);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      input.Down(id, pixel);
    } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      input.Move(id, pixel);
    } else {
      input.Up(id, pixel);
    }
  }
  input.after();
  // Keeps the browser from scrolling, zooming and sending mouse events after the touch.
  return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
  PointerInput& input = Of(user);
  // The mouse moves over the page all the time; only a held button makes that a drag.
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && !input.MouseHeld()) return EM_FALSE;
  input.before();
  const scene::Vec2 pixel = input.Pixel(e->clientX, e->clientY);
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && e->button == 0) {
    input.Down(kMouse, pixel);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    input.Move(kMouse, pixel);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && e->button == 0) {
    input.Up(kMouse, pixel);
  }
  input.after();
  return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void* user) {
  const double unit = e->deltaMode == DOM_DELTA_LINE ? 16 : e->deltaMode == DOM_DELTA_PAGE ? 400 : 1;
  PointerInput& input = Of(user);
  input.before();
  input.Wheel(static_cast<float>(e->deltaY * unit));
  input.after();
  return EM_TRUE;
}

}  // namespace

PointerInput::PointerInput(scene::Platform& platform, const View& view, scene::Callback<void()> before_input,
                           scene::Callback<void()> after_input)
    : before(std::move(before_input)), after(std::move(after_input)), platform_(platform), view_(view) {
  const char* canvas = "#canvas";
  emscripten_set_touchstart_callback(canvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchmove_callback(canvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchend_callback(canvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchcancel_callback(canvas, this, EM_FALSE, OnTouch);
  emscripten_set_mousedown_callback(canvas, this, EM_FALSE, OnMouse);
  // Moves and releases outside the canvas still belong to a drag that began on it.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnMouse);
  emscripten_set_wheel_callback(canvas, this, EM_FALSE, OnWheel);
}

scene::Vec2 PointerInput::Pixel(long client_x, long client_y) const {
  return {static_cast<float>(client_x), view_.height - static_cast<float>(client_y)};
}

PointerInput::Pointer* PointerInput::Find(int id) {
  const auto it = std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
  return it == pointers_.end() ? nullptr : &*it;
}

void PointerInput::Down(int id, scene::Vec2 pixel) {
  if (Find(id) != nullptr) return;
  pointers_.push_back({id, pixel, pixel});
  platform_.PressBegin(id, PressTargetAt(platform_.scene, view_, pixel), pixel);
}

void PointerInput::Move(int id, scene::Vec2 pixel) {
  if (Pointer* p = Find(id)) p->position = pixel;
}

void PointerInput::Up(int id, scene::Vec2 pixel) {
  Pointer* p = Find(id);
  if (p == nullptr) return;
  pointers_.erase(pointers_.begin() + (p - pointers_.data()));
  platform_.PressEnd(id, pixel);
}

void PointerInput::Wheel(float pixels) { wheel_ += pixels; }

void PointerInput::BeginFrame() {
  std::vector<scene::Touch>& touches = platform_.input.touches;
  touches.clear();
  for (const Pointer& p : pointers_) {
    touches.push_back({p.id, p.position, {p.position.x - p.at_last_frame.x, p.position.y - p.at_last_frame.y}});
  }
  if (wheel_ != 0 && pointers_.empty()) {
    // Scrolling down closes the fingers, as a pinch that zooms out does.
    const float now = std::max(0.0F, kPinchSpan - wheel_ * kWheelToPinch);
    const float half_change = (now - kPinchSpan) / 2;
    const scene::Vec2 centre{view_.width / 2, view_.height / 2};
    touches.push_back({kPinchA, {centre.x + now / 2, centre.y}, {half_change, 0}});
    touches.push_back({kPinchB, {centre.x - now / 2, centre.y}, {-half_change, 0}});
  }
}

void PointerInput::EndFrame() {
  for (Pointer& p : pointers_) p.at_last_frame = p.position;
  wheel_ = 0;
}
