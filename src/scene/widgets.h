#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "scene/callback.h"
#include "scene/scene_graph.h"

// Flat user-interface widgets laid over the 3D view: panels that group them, buttons bound
// to an operation, text labels, a slider and images. A widget is on screen only when it and
// every parent panel are shown. The browser mirrors them as DOM elements.
namespace scene {

enum class WidgetKind : std::uint8_t { Panel, Button, Label, Slider, Image };

class Widgets {
 public:
  WidgetHandle Create(WidgetKind kind, WidgetHandle parent, std::string name);
  // The widget of that name, or kNoWidget.
  WidgetHandle Find(const std::string& name) const;

  void SetShown(WidgetHandle w, bool shown);
  bool Shown(WidgetHandle w) const { return at(w).shown; }
  bool Visible(WidgetHandle w) const;

  void SetUsable(WidgetHandle button, bool usable);
  bool Usable(WidgetHandle button) const { return at(button).usable; }
  void Bind(WidgetHandle button, Callback<void()> operation);
  // Whether a press on the button would run its operation: it is on screen, usable and bound.
  bool Pressable(WidgetHandle button) const;
  // A press on a button: runs its operation when the button is pressable.
  bool Press(WidgetHandle button);

  void SetText(WidgetHandle w, std::string text);
  const std::string& Text(WidgetHandle w) const { return at(w).text; }
  // What assistive technology reads for a widget whose text or look does not say it in the
  // player's language; empty leaves the text as the name.
  void SetAccessibleName(WidgetHandle w, std::string name);
  const std::string& AccessibleName(WidgetHandle w) const { return at(w).accessible_name; }
  // The key that presses a button together with Ctrl (Cmd on macOS): a letter, with "Shift+"
  // before it when Shift is held too ("Z", "Shift+Z"); empty for none.
  void SetShortcut(WidgetHandle button, std::string keys);
  const std::string& Shortcut(WidgetHandle button) const { return at(button).shortcut; }
  void SetColour(WidgetHandle w, Rgba colour);
  Rgba Colour(WidgetHandle w) const { return at(w).colour; }

  // The slider's minimum is 0; its value stays within 0..maximum.
  void SetSliderMaximum(WidgetHandle slider, float maximum);
  void SetSliderValue(WidgetHandle slider, float value);
  float SliderMaximum(WidgetHandle slider) const { return at(slider).maximum; }
  float SliderValue(WidgetHandle slider) const { return at(slider).value; }

  WidgetKind Kind(WidgetHandle w) const { return at(w).kind; }
  WidgetHandle Parent(WidgetHandle w) const { return at(w).parent; }
  const std::string& Name(WidgetHandle w) const { return at(w).name; }
  // Slots run from 0 to Count() - 1; At gives the handle of a slot in the current scene.
  std::int32_t Count() const { return static_cast<std::int32_t>(widgets_.size()); }
  WidgetHandle At(std::int32_t index) const { return WidgetHandle(index, epoch_); }
  std::uint64_t Revision(WidgetHandle w) const { return at(w).revision; }
  std::uint64_t ChangeCount() const { return changes_; }

  void Clear();

 private:
  struct Widget {
    std::string name;
    std::string text;
    std::string accessible_name;
    std::string shortcut;
    Callback<void()> operation;
    Rgba colour;
    float maximum = 1;
    float value = 0;
    WidgetHandle parent = kNoWidget;
    std::uint64_t revision = 0;
    WidgetKind kind = WidgetKind::Panel;
    bool shown = true;
    bool usable = true;
  };
  const Widget& at(WidgetHandle w) const {
    if (kHandleChecks) {
      if (w.Index() >= 0 && w.Epoch() != epoch_) HandleFault("widget", "from before a reload", w.Index());
      if (w.Index() < 0 || w.Index() >= Count()) HandleFault("widget", "out of range", w.Index());
    }
    return widgets_[static_cast<std::size_t>(w.Index())];
  }
  Widget& at(WidgetHandle w) { return const_cast<Widget&>(static_cast<const Widgets&>(*this).at(w)); }
  void Touch(WidgetHandle w) { at(w).revision = ++changes_; }

  std::vector<Widget> widgets_;
  std::uint64_t changes_ = 0;
  std::uint32_t epoch_ = 0;  // counts reloads, modulo Handle's epochs
};

}  // namespace scene
