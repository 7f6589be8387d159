/*
 * Keeps the widgets in one array, addressed by handles of slot and epoch, with each widget naming
 * its parent. Setters stamp the widget from a shared change counter; most return early when
 * nothing changes, so a mirror of the widgets has less to update. A press runs the bound operation
 * only after the checks in Pressable.
 */
#include "scene/widgets.h"

#include <algorithm>

namespace scene {

WidgetHandle Widgets::Create(WidgetKind kind, WidgetHandle parent, std::string name) {
  Widget w;
  w.kind = kind;
  w.parent = parent;
  w.name = std::move(name);
  widgets_.push_back(std::move(w));
  const WidgetHandle h = At(Count() - 1);
  Touch(h);
  return h;
}

// Names need not be unique: the widget created first wins.
WidgetHandle Widgets::Find(const std::string& name) const {
  for (std::size_t i = 0; i < widgets_.size(); ++i) {
    if (widgets_[i].name == name) return At(static_cast<std::int32_t>(i));
  }
  return kNoWidget;
}

void Widgets::SetShown(WidgetHandle w, bool shown) {
  if (at(w).shown == shown) return;
  at(w).shown = shown;
  Touch(w);
}

bool Widgets::Visible(WidgetHandle w) const {
  for (WidgetHandle x = w; x != kNoWidget; x = at(x).parent) {
    if (!at(x).shown) return false;
  }
  return true;
}

void Widgets::SetUsable(WidgetHandle button, bool usable) {
  if (at(button).usable == usable) return;
  at(button).usable = usable;
  Touch(button);
}

// Binding does not touch the revision, although it can change what Pressable answers.
void Widgets::Bind(WidgetHandle button, Callback<void()> operation) { at(button).operation = std::move(operation); }

bool Widgets::Pressable(WidgetHandle button) const {
  return Visible(button) && at(button).usable && static_cast<bool>(at(button).operation);
}

bool Widgets::Press(WidgetHandle button) {
  if (!Pressable(button)) return false;
  // The operation may clear the widgets (a scene reload is deferred, but be safe anyway).
  const Callback<void()> operation = at(button).operation;
  operation();
  return true;
}

void Widgets::SetText(WidgetHandle w, std::string text) {
  if (at(w).text == text) return;
  at(w).text = std::move(text);
  Touch(w);
}

void Widgets::SetAccessibleName(WidgetHandle w, std::string name) {
  if (at(w).accessible_name == name) return;
  at(w).accessible_name = std::move(name);
  Touch(w);
}

void Widgets::SetShortcut(WidgetHandle button, std::string keys) {
  if (at(button).shortcut == keys) return;
  at(button).shortcut = std::move(keys);
  Touch(button);
}

void Widgets::SetColour(WidgetHandle w, Rgba colour) {
  at(w).colour = colour;
  Touch(w);
}

void Widgets::SetSliderMaximum(WidgetHandle slider, float maximum) {
  at(slider).maximum = std::max(0.0F, maximum);
  // A lower maximum pulls the value down with it: value 5 under a new maximum of 3 becomes 3.
  // Raising the maximum again does not bring the 5 back.
  at(slider).value = std::min(at(slider).value, at(slider).maximum);
  Touch(slider);
}

void Widgets::SetSliderValue(WidgetHandle slider, float value) {
  at(slider).value = std::clamp(value, 0.0F, at(slider).maximum);
  Touch(slider);
}

void Widgets::Clear() {
  widgets_.clear();
  ++changes_;
  // Slots start again from 0, so the epoch is what tells an old handle from a new one of the same
  // slot.
  epoch_ = (epoch_ + 1) % WidgetHandle::kEpochs;
}

}  // namespace scene
