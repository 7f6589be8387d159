#include "keyboard_input.h"

#include <emscripten.h>

#include <utility>

#include "screens/teksten.h"
#include "screens/uitspraken.h"
#include "web_game.h"

namespace {

// The key codes the page sends, in the order of ToetsBediening::Toets; the hint key after them.
constexpr int kHintKey = 9;

EM_JS(void, js_keyboard_listen, (), {
  // Held here: a scene start clears the panels, and the board with the play screen's.
  const board = Module.board = document.getElementById("board");
  const codes = {ArrowUp: 0, ArrowDown: 1, ArrowLeft: 2, ArrowRight: 3, " ": 4, Enter: 4, "+": 5, "=": 5, "-": 6,
                 n: 7, N: 8, h: 9, H: 9};
  board.addEventListener("keydown", (event) => {
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    const key = event.key === "n" && event.shiftKey ? "N" : event.key;
    const code = codes[key];
    if (code === undefined) return;
    event.preventDefault();
    const hint = document.getElementById("w-HintKnop");
    if (code !== 9) Module._quorbel_key(code);
    else if (hint) hint.click();
  });
  // The cursor shows for the keyboard's focus, not for a click on the ball.
  board.addEventListener("focus", () => Module._quorbel_board_focus(board.matches(":focus-visible") ? 1 : 0));
  board.addEventListener("blur", () => Module._quorbel_board_focus(0));
  // Escape clicks the button the game names as the way back, so it does just what a click on
  // that button does.
  document.addEventListener("keydown", (event) => {
    if (event.key !== "Escape") return;
    const back = Module.widgetElements && Module.widgetElements[Module._quorbel_way_back()];
    if (!back) return;
    event.preventDefault();
    back.click();
  });
});

// Each scene makes its panels anew: the board goes back to the end of the play screen's.
EM_JS(void, js_board_place, (const char* name), {
  const board = Module.board;
  board.setAttribute("aria-label", UTF8ToString(name));
  const panel = document.getElementById("w-KnoppenCanvas");
  if (panel) panel.appendChild(board);
});

EM_JS(void, js_board_playable, (int playable), {
  Module.board.tabIndex = playable ? 0 : -1;
});

// A burst of keys says only its last text, a moment after the last key.
EM_JS(void, js_say, (const char* text), {
  const said = UTF8ToString(text);
  clearTimeout(Module.sayTimer);
  Module.sayTimer = setTimeout(() => { document.getElementById("say").textContent = said; }, 250);
});

}  // namespace

KeyboardInput::KeyboardInput(ToetsBediening& toetsen, scene::Callback<void()> before, scene::Callback<void()> after)
    : toetsen_(toetsen), before_(std::move(before)), after_(std::move(after)) {
  js_keyboard_listen();
}

void KeyboardInput::Key(int key) {
  if (key < 0 || key >= kHintKey) return;
  before_();
  // A key on a board focused by a click is the keyboard's use all the same.
  if (!toetsen_.CursorGetoond()) toetsen_.Focus(true);
  toetsen_.Druk(static_cast<ToetsBediening::Toets>(key));
  after_();
}

void KeyboardInput::Focus(bool keyboard) {
  before_();
  toetsen_.Focus(keyboard);
  after_();
}

void KeyboardInput::Sync(int scene) {
  toetsen_.Kijk(scene);
  if (scene != named_scene_) {
    named_scene_ = scene;
    js_board_place(NaamBord(TaalVanCode(RunningGame()->platform.device.LanguageTag())).c_str());
  }
  const int playable = toetsen_.Speelbaar() ? 1 : 0;
  if (playable != playable_) {
    playable_ = playable;
    js_board_playable(playable);
  }
  if (toetsen_.UitspraakTeller() != said_) {
    said_ = toetsen_.UitspraakTeller();
    js_say(toetsen_.Uitspraak().c_str());
  }
}

extern "C" EMSCRIPTEN_KEEPALIVE void quorbel_key(int key) {
  if (WebGame* game = RunningGame()) game->keys.Key(key);
}

// The slot of the widget Escape presses, or -1.
extern "C" EMSCRIPTEN_KEEPALIVE int quorbel_way_back() {
  const WebGame* game = RunningGame();
  return game == nullptr ? -1 : game->spel.WegTerug().Index();
}

extern "C" EMSCRIPTEN_KEEPALIVE void quorbel_board_focus(int keyboard) {
  if (WebGame* game = RunningGame()) game->keys.Focus(keyboard != 0);
}
