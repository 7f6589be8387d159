#include "pointer_input.h"

#include <emscripten.h>

#include <algorithm>

#include "picking.h"

namespace {

constexpr int kMouse = PointerInput::kMouse;
constexpr int kPinchA = -2;
constexpr int kPinchB = -3;
// A wheel notch (about 100 pixels) closes or spreads the pinch by 50 pixels: 5 degrees.
constexpr float kWheelToPinch = 0.5F;
constexpr float kPinchSpan = 200;

// What a touch did, as the page tells it.
enum TouchKind { kTouchDown, kTouchMove, kTouchUp };

// Listeners of our own rather than Emscripten's, which copy every field of every event into
// memory: the game reads a touch's identifier and place, a button and a wheel's turn.
// Positions in whole CSS pixels; each event's changed touches in the order of their
// identifiers. A touch's or a wheel's default (scrolling, zooming the page, the mouse events
// after a touch) is prevented, as is a mouse press's on the canvas.
EM_JS(void, js_pointer_listen, (PointerInput* input), {
  const canvas = document.getElementById("canvas");
  const touch = (kind) => (event) => {
    event.preventDefault();
    const changed = Array.from(event.changedTouches).sort((a, b) => a.identifier - b.identifier);
    Module._quorbel_pointer_event(input, 1);
    for (const t of changed) Module._quorbel_touch(input, kind, t.identifier, t.clientX | 0, t.clientY | 0);
    Module._quorbel_pointer_event(input, 0);
  };
  canvas.addEventListener("touchstart", touch(0), {passive: false});
  canvas.addEventListener("touchmove", touch(1), {passive: false});
  canvas.addEventListener("touchend", touch(2), {passive: false});
  canvas.addEventListener("touchcancel", touch(2), {passive: false});
  const mouse = (kind) => (event) => Module._quorbel_mouse(input, kind, event.button, event.clientX | 0, event.clientY | 0);
  const down = mouse(0);
  canvas.addEventListener("mousedown", (event) => {
    event.preventDefault();
    down(event);
  });
  // Moves and releases outside the canvas still belong to a drag that began on it.
  addEventListener("mousemove", mouse(1));
  addEventListener("mouseup", mouse(2));
  canvas.addEventListener("wheel", (event) => {
    event.preventDefault();
    const unit = event.deltaMode === WheelEvent.DOM_DELTA_LINE ? 16 : event.deltaMode === WheelEvent.DOM_DELTA_PAGE ? 400 : 1;
    Module._quorbel_wheel(input, event.deltaY * unit);
  }, {passive: false});
});

// A touch, or the mouse with its main button held.
void Touch(PointerInput& input, int kind, int id, scene::Vec2 pixel) {
  if (kind == kTouchDown) {
    input.Down(id, pixel);
  } else if (kind == kTouchMove) {
    input.Move(id, pixel);
  } else {
    input.Up(id, pixel);
  }
}

}  // namespace

// Around the touches of one event.
extern "C" EMSCRIPTEN_KEEPALIVE void quorbel_pointer_event(PointerInput* input, int begins) {
  if (begins != 0) {
    input->before();
  } else {
    input->after();
  }
}

extern "C" EMSCRIPTEN_KEEPALIVE void quorbel_touch(PointerInput* input, int kind, int id, int x, int y) {
  Touch(*input, kind, id, input->Pixel(x, y));
}

// The main button drags; the others only press.
extern "C" EMSCRIPTEN_KEEPALIVE void quorbel_mouse(PointerInput* input, int kind, int button, int x, int y) {
  // The mouse moves over the page all the time; only a held button makes that a drag.
  if (kind == kTouchMove && !input->MouseHeld()) return;
  input->before();
  if (button == 0 || kind == kTouchMove) Touch(*input, kind, kMouse, input->Pixel(x, y));
  input->after();
}

extern "C" EMSCRIPTEN_KEEPALIVE void quorbel_wheel(PointerInput* input, double pixels) {
  input->before();
  input->Wheel(static_cast<float>(pixels));
  input->after();
}

PointerInput::PointerInput(scene::Platform& platform, const View& view, scene::Callback<void()> before_input,
                           scene::Callback<void()> after_input)
    : before(std::move(before_input)), after(std::move(after_input)), platform_(platform), view_(view) {
  js_pointer_listen(this);
}

scene::Vec2 PointerInput::Pixel(int client_x, int client_y) const {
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
