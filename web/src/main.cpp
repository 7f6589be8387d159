// The page's entry: a WebGL2 context on "#canvas", the game, and the browser's callbacks.
#include <emscripten.h>
#include <emscripten/html5.h>

#include "web_game.h"

namespace {

// The page's one global. The browser's callbacks (frames, DOM buttons, a lost context) come
// with no game of ours, so they find it here; everything of the game lives inside it, and
// native front ends hold their games as plain objects instead.
WebGame* game = nullptr;

// The browser's events that the game follows, listened to directly: a resize, a lost and a
// restored context, and another tab's change to the storage, which wakes the page so that the
// store can take it. (Emscripten's own callbacks for them cost the script a kilobyte.)
EM_JS(void, js_follow_the_page, (), {
  addEventListener("resize", () => _quorbel_resize());
  addEventListener("storage", () => _quorbel_wake());
  // The time spent on a puzzle counts only while the page is on screen.
  const visibility = () => _quorbel_page_visible(document.visibilityState === "visible" ? 1 : 0);
  document.addEventListener("visibilitychange", visibility);
  visibility();
  const canvas = document.getElementById("canvas");
  // Without preventDefault the browser would never give the context back.
  canvas.addEventListener("webglcontextlost", (event) => {
    event.preventDefault();
    _quorbel_context_lost();
  });
  canvas.addEventListener("webglcontextrestored", () => _quorbel_context_restored());
});

// The page's own picture comes first: the start's one long task (the WebGL context, the
// renderer, the scene's start) waits until the page has painted, unless it already has or
// will not (a page in the background).
EM_JS(void, js_start_after_first_paint, (), {
  if (performance.getEntriesByType("paint").length > 0 || document.visibilityState !== "visible") {
    _quorbel_start();
    return;
  }
  requestAnimationFrame(() => {
    const painted = new MessageChannel();
    painted.port1.onmessage = () => _quorbel_start();
    painted.port2.postMessage(0);
  });
});

EM_JS(void, js_say_no_webgl2, (), {
  document.getElementById("no-webgl").hidden = false;
});

}  // namespace

WebGame* RunningGame() { return game; }

extern "C" EMSCRIPTEN_KEEPALIVE void quorbel_wake() {
  if (game != nullptr) game->loop.Soon();
}

extern "C" EMSCRIPTEN_KEEPALIVE void quorbel_resize() {
  game->Resize();
  game->loop.Soon();
}

// The time up to the change passes as it was, on screen or not.
extern "C" EMSCRIPTEN_KEEPALIVE void quorbel_page_visible(int visible) {
  game->BeforeInput();
  game->platform.SetPageVisible(visible != 0);
  game->AfterInput();
}

// Phones drop the graphics of pages in the background; the game goes on and draws again
// once the context is back.
extern "C" EMSCRIPTEN_KEEPALIVE void quorbel_context_lost() { game->renderer.reset(); }

extern "C" EMSCRIPTEN_KEEPALIVE void quorbel_context_restored() {
  game->renderer = std::make_unique<Renderer>();
  game->loop.Soon();
}

// The generation worker's answer for `number`: its record's text, or an empty text.
extern "C" EMSCRIPTEN_KEEPALIVE void quorbel_record(int number, const char* record) {
  if (game != nullptr) game->generation.Receive(number, record);
}

// The DOM buttons press through the widget model, which knows whether they may.
extern "C" EMSCRIPTEN_KEEPALIVE void quorbel_press_widget(int handle) {
  if (game == nullptr || handle < 0 || handle >= game->platform.widgets.Count()) return;
  game->BeforeInput();
  game->platform.widgets.Press(game->platform.widgets.At(handle));
  game->toetsen.NaKnop(game->platform.widgets.At(handle));
  game->AfterInput();
}

extern "C" EMSCRIPTEN_KEEPALIVE void quorbel_start() {
  // Sized before the context exists, so its buffers are made once at the right size.
  FitCanvas();
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  // Multisampling costs a dense screen's context most of the start and every frame much of
  // its time; with two or more pixels to the CSS pixel edges stay smooth without it.
  attributes.antialias = emscripten_get_device_pixel_ratio() < 2;
  attributes.stencil = EM_FALSE;
  // Everything the renderer uses is WebGL2's own; turning on every extension costs the start.
  attributes.enableExtensionsByDefault = EM_FALSE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
  if (context <= 0) {
    js_say_no_webgl2();
    return;
  }
  emscripten_webgl_make_context_current(context);
  // Where the browser has it, the shaders compile on threads of their own while the page starts.
  emscripten_webgl_enable_extension(context, "KHR_parallel_shader_compile");
  game = new WebGame();
  js_follow_the_page();
  game->loop.Soon();
}

int main() {
  js_start_after_first_paint();
  return 0;
}
