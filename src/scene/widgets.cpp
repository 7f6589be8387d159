#include "scene/widgets.h"

#include <algorithm>

namespace scene {

Handle Widgets::Create(WidgetKind kind, Handle parent, std::string name) {
  Widget w;
  w.kind = kind;
  w.parent = parent;
  w.name = std::move(name);
  widgets_.push_back(std::move(w));
  const auto h = static_cast<Handle>(widgets_.size() - 1);
  Touch(h);
  return h;
}

Handle Widgets::Find(const std::string& name) const {
  for (std::size_t i = 0; i < widgets_.size(); ++i) {
    if (widgets_[i].name == name) return static_cast<Handle>(i);
  }
  return kNone;
}

void Widgets::SetShown(Handle w, bool shown) {
  if (at(w).shown == shown) return;
  at(w).shown = shown;
  Touch(w);
}

bool Widgets::Visible(Handle w) const {
  for (Handle x = w; x != kNone; x = at(x).parent) {
    if (!at(x).shown) return false;
  }
  return true;
}

void Widgets::SetUsable(Handle button, bool usable) {
  if (at(button).usable == usable) return;
  at(button).usable = usable;
  Touch(button);
}

void Widgets::Bind(Handle button, std::function<void()> operation) { at(button).operation = std::move(operation); }

bool Widgets::Press(Handle button) {
  if (!Visible(button) || !at(button).usable || !at(button).operation) return false;
  // The operation may clear the widgets (a scene reload is deferred, but be safe anyway).
  const std::function<void()> operation = at(button).operation;
  operation();
  return true;
}

void Widgets::SetText(Handle w, std::string text) {
  if (at(w).text == text) return;
  at(w).text = std::move(text);
  Touch(w);
}

void Widgets::SetColour(Handle w, Rgba colour) {
  at(w).colour = colour;
  Touch(w);
}

void Widgets::SetSliderMaximum(Handle slider, float maximum) {
  at(slider).maximum = std::max(0.0F, maximum);
  at(slider).value = std::min(at(slider).value, at(slider).maximum);
  Touch(slider);
}

void Widgets::SetSliderValue(Handle slider, float value) {
  at(slider).value = std::clamp(value, 0.0F, at(slider).maximum);
  Touch(slider);
}

void Widgets::Clear() {
  widgets_.clear();
  ++changes_;
}

}  // namespace scene
