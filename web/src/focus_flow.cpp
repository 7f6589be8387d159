/*
 * Moves the keyboard focus along when panels open and close. NoteFocus stores the focused element
 * and the open panels in Module.focusNoted; SettleFocus compares them with the panels as they are
 * now and clears the note. The two must be called in that order around a change to the elements,
 * and without a note the second does nothing.
 */
#include "focus_flow.h"

#include <emscripten.h>

EM_JS(void, js_note_focus, (), {
  const open = Array.from(document.getElementById("ui").children).filter(
      (panel) => panel.classList.contains("panel") && !panel.hidden && panel.id !== "w-KnoppenCanvas" &&
                 panel.id !== "w-MeldingCanvas" && panel.id !== "w-UitslagCanvas");
  const active = document.activeElement;
  // Only a keyboard player's focus is carried: a finger's or a mouse's stays the browser's.
  const keyboard = active && active !== document.body && active.matches(":focus-visible");
  Module.focusNoted = keyboard ? {active, open} : null;
});

EM_JS(void, js_settle_focus, (), {
  const noted = Module.focusNoted;
  if (!noted) return;
  Module.focusNoted = null;
  const seen = (element) => element && element.isConnected && element !== document.body && !element.disabled &&
                            element.getClientRects().length > 0;
  const firstButton = (within) => Array.from(within.querySelectorAll("button")).find(seen);
  const panels = Array.from(document.getElementById("ui").children).filter(
      (panel) => panel.classList.contains("panel") && panel.id !== "w-KnoppenCanvas" && panel.id !== "w-MeldingCanvas" &&
                 panel.id !== "w-UitslagCanvas");
  const opened = panels.filter((panel) => !panel.hidden && !noted.open.includes(panel));
  const closed = noted.open.filter((panel) => panel.hidden || !panel.isConnected);
  let target = null;
  for (const panel of opened) {
    // Back from a panel this one opened: to the button that opened it.
    const back = closed.map((other) => other.focusReturn).find((element) => panel.contains(element) && seen(element));
    if (back) {
      target = back;
    } else {
      // The way back is kept on the panel's own element, for when it closes.
      panel.focusReturn = noted.active;
      // When several panels open at once, the last one handled decides. A panel without a usable
      // button gives no target.
      target = firstButton(panel);
    }
  }
  if (!target && closed.length > 0 && !seen(document.activeElement)) {
    // No target came from an opened panel and the focus is lost: it returns to what had it before
    // the closed panel opened, or else to the first usable button.
    const back = closed[0].focusReturn;
    target = seen(back) ? back : firstButton(document.getElementById("ui"));
  }
  if (target) target.focus();
});

void NoteFocus() { js_note_focus(); }
void SettleFocus() { js_settle_focus(); }
