#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "scene/scene_graph.h"

// Flat user-interface widgets laid over the 3D view: panels that group them, buttons bound
// to an operation, text labels, a slider and images. A widget is on screen only when it and
// every parent panel are shown. The browser mirrors them as DOM elements.
namespace scene {

enum class WidgetKind : std::uint8_t { Panel, Button, Label, Slider, Image };

class Widgets {
 public:
  Handle Create(WidgetKind kind, Handle parent, std::string name);
  // The widget of that name, or kNone.
  Handle Find(const std::string& name) const;

  void SetShown(Handle w, bool shown);
  bool Shown(Handle w) const { return at(w).shown; }
  bool Visible(Handle w) const;

  void SetUsable(Handle button, bool usable);
  bool Usable(Handle button) const { return at(button).usable; }
  void Bind(Handle button, std::function<void()> operation);
  // A press on a button: runs its operation when the button is on screen and usable.
  bool Press(Handle button);

  void SetText(Handle w, std::string text);
  const std::string& Text(Handle w) const { return at(w).text; }
  void SetColour(Handle w, Rgba colour);
  Rgba Colour(Handle w) const { return at(w).colour; }

  // The slider's minimum is 0; its value stays within 0..maximum.
  void SetSliderMaximum(Handle slider, float maximum);
  void SetSliderValue(Handle slider, float value);
  float SliderMaximum(Handle slider) const { return at(slider).maximum; }
  float SliderValue(Handle slider) const { return at(slider).value; }

  WidgetKind Kind(Handle w) const { return at(w).kind; }
  Handle Parent(Handle w) const { return at(w).parent; }
  const std::string& Name(Handle w) const { return at(w).name; }
  Handle Count() const { return static_cast<Handle>(widgets_.size()); }
  std::uint64_t Revision(Handle w) const { return at(w).revision; }
  std::uint64_t ChangeCount() const { return changes_; }

  void Clear();

 private:
  struct Widget {
    std::string name;
    std::string text;
    std::function<void()> operation;
    Rgba colour;
    float maximum = 1;
    float value = 0;
    Handle parent = kNone;
    std::uint64_t revision = 0;
    WidgetKind kind = WidgetKind::Panel;
    bool shown = true;
    bool usable = true;
  };
  const Widget& at(Handle w) const { return widgets_[static_cast<std::size_t>(w)]; }
  Widget& at(Handle w) { return widgets_[static_cast<std::size_t>(w)]; }
  void Touch(Handle w) { at(w).revision = ++changes_; }

  std::vector<Widget> widgets_;
  std::uint64_t changes_ = 0;
};

}  // namespace scene
