/*
 * Keeps a tree of DOM elements in step with the widget model, with an element's index in
 * Module.widgetElements equal to its widget's slot. Sync makes elements for slots it has not met
 * and rewrites those whose revision differs from the one in `written_`. Clicks and shortcut keys
 * go the other way, through the button's click listener into the model. The focus is noted before
 * the elements are written and settled after.
 */
#include "dom_widgets.h"

#include <emscripten.h>

#include "focus_flow.h"

// The key listener sits on the document, which outlives a scene, so it is added once. It looks in
// Module.widgetElements at each key press and so finds the buttons of the current scene.
EM_JS(void, js_widgets_clear, (), {
  document.getElementById("ui").replaceChildren();
  Module.widgetElements = [];
  // Ctrl (Cmd on macOS) with a button's key clicks it, so the key does exactly what the
  // button does, and nothing while it is disabled or hidden.
  if (Module.shortcutsHeard) return;
  Module.shortcutsHeard = true;
  document.addEventListener("keydown", (event) => {
    if (!(event.ctrlKey || event.metaKey) || event.altKey || event.key.length !== 1) return;
    const keys = (event.shiftKey ? "Shift+" : "") + event.key.toUpperCase();
    const button = Module.widgetElements.find((element) => element && element.dataset.shortcut === keys);
    if (!button) return;
    event.preventDefault();
    button.click();
  });
});

// Every element is reachable by its widget's name as id "w-<name>", for the style sheet.
EM_JS(void, js_widget_make, (int handle, int kind, int parent, const char* name), {
  const tags = ["div", "button", "div", "div", "span"];
  const classes = ["panel", "button", "label", "slider", "image"];
  const element = document.createElement(tags[kind]);
  element.className = classes[kind];
  element.id = "w-" + UTF8ToString(name);
  if (kind === 1) {
    element.type = "button";
    element.addEventListener("click", () => Module._quorbel_press_widget(handle));
  }
  if (kind === 3) element.appendChild(document.createElement("div")).className = "fill";
  const host = parent >= 0 ? Module.widgetElements[parent] : document.getElementById("ui");
  host.appendChild(element);
  Module.widgetElements[handle] = element;
});

EM_JS(void, js_widget_write,
      (int handle, int kind, int shown, int usable, const char* text, const char* name, float r, float g, float b,
       float a, float maximum, float value),
      {
        const element = Module.widgetElements[handle];
        element.hidden = !shown;
        const label = UTF8ToString(name);
        if (label) element.setAttribute("aria-label", label);
        else element.removeAttribute("aria-label");
        const colour = "rgba(" + Math.round(r * 255) + "," + Math.round(g * 255) + "," + Math.round(b * 255) + "," + a + ")";
        if (kind === 1) element.disabled = !usable;
        if (kind === 1 || kind === 2) {
          // A button's own text sits before its children (a colour button's marker).
          let node = element.firstChild;
          // The text gets a node of its own in front, because setting the text of the whole
          // element would remove its child elements.
          if (!node || node.nodeType !== Node.TEXT_NODE) node = element.insertBefore(document.createTextNode(""), element.firstChild);
          node.data = UTF8ToString(text);
          element.style.color = colour;
        }
        if (kind === 3) {
          // A maximum of 0 gives an empty bar instead of a division by zero; a value of 3 out of
          // 12 gives 25%.
          element.firstChild.style.width = (maximum > 0 ? 100 * value / maximum : 0) + "%";
          element.setAttribute("role", "progressbar");
          element.setAttribute("aria-valuemax", maximum);
          element.setAttribute("aria-valuenow", value);
        }
        if (kind === 4) element.style.backgroundColor = colour;
      });

// The string must be written as the key listener builds it, an optional "Shift+" and then the key
// in upper case, as in "Shift+Z". An empty one removes the shortcut, so the listener no longer
// finds the button.
EM_JS(void, js_widget_shortcut, (int handle, const char* keys), {
  const element = Module.widgetElements[handle];
  const shortcut = UTF8ToString(keys);
  if (!shortcut) {
    delete element.dataset.shortcut;
    element.removeAttribute("aria-keyshortcuts");
    return;
  }
  element.dataset.shortcut = shortcut;
  element.setAttribute("aria-keyshortcuts", "Control+" + shortcut + " Meta+" + shortcut);
});

void DomWidgets::Sync(const scene::Widgets& widgets, bool new_scene) {
  // A new scene skips the comparison of change counts, since its count could happen to equal the
  // old one. `written_` is emptied along with the elements, so that each slot is made again.
  if (new_scene) {
    js_widgets_clear();
    written_.clear();
  } else if (widgets.ChangeCount() == seen_changes_) {
    return;
  }
  seen_changes_ = widgets.ChangeCount();
  // Must come before the writes below, since hiding or disabling the focused element can lose the
  // focus. After a new scene the old elements are already gone, so focus on one of them is not
  // carried over.
  NoteFocus();
  for (std::int32_t slot = 0; slot < widgets.Count(); ++slot) {
    const scene::WidgetHandle w = widgets.At(slot);
    const auto i = static_cast<std::size_t>(slot);
    if (i >= written_.size()) {
      // A parent needs a lower slot than its children: its element must exist when a child is
      // appended to it.
      js_widget_make(slot, static_cast<int>(widgets.Kind(w)), widgets.Parent(w).Index(), widgets.Name(w).c_str());
      // 0 stands for nothing written yet, so a new widget is filled in below provided its revision
      // is not 0.
      written_.push_back(0);
    }
    if (written_[i] == widgets.Revision(w)) continue;
    written_[i] = widgets.Revision(w);
    const scene::Rgba c = widgets.Colour(w);
    js_widget_write(slot, static_cast<int>(widgets.Kind(w)), widgets.Shown(w), widgets.Usable(w), widgets.Text(w).c_str(),
                    widgets.AccessibleName(w).c_str(), c.r, c.g, c.b, c.a, widgets.SliderMaximum(w),
                    widgets.SliderValue(w));
    if (widgets.Kind(w) == scene::WidgetKind::Button) js_widget_shortcut(slot, widgets.Shortcut(w).c_str());
  }
  SettleFocus();
}
