#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "board/spel_opzet.h"
#include "screens/spel_scene.h"
#include "web_game.h"

namespace {

WebGame* game = nullptr;

// Frames longer than this (a tab in the background) count as this long, so a hint's waits do
// not all run out in one step.
constexpr double kLongestFrameSeconds = 0.25;

EM_JS(void, js_mark_playable, (), {
  performance.mark("quorbel-playable");
  document.documentElement.dataset.playable = "yes";
  document.dispatchEvent(new Event("quorbel-playable"));
});

EM_JS(void, js_say_no_webgl2, (), {
  document.getElementById("no-webgl").hidden = false;
});

struct CanvasSize {
  float css_width, css_height;
  int pixel_width, pixel_height;
};

// The canvas's drawing buffer in device pixels, so the ball stays sharp on dense screens.
CanvasSize FitCanvas() {
  double css_width = 0, css_height = 0;
  emscripten_get_element_css_size("#canvas", &css_width, &css_height);
  const double ratio = emscripten_get_device_pixel_ratio();
  CanvasSize size{static_cast<float>(std::fmax(css_width, 1)), static_cast<float>(std::fmax(css_height, 1)), 0, 0};
  size.pixel_width = static_cast<int>(std::lround(size.css_width * ratio));
  size.pixel_height = static_cast<int>(std::lround(size.css_height * ratio));
  emscripten_set_canvas_element_size("#canvas", size.pixel_width, size.pixel_height);
  return size;
}

EM_BOOL OnFrame(double now_ms, void*) {
  game->Frame(now_ms);
  return EM_TRUE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void*) {
  game->Resize();
  return EM_FALSE;
}

// Phones drop the graphics of pages in the background; the game goes on and draws again
// once the context is back.
EM_BOOL OnContextLost(int, const void*, void*) {
  game->renderer.reset();
  return EM_TRUE;
}

EM_BOOL OnContextRestored(int, const void*, void*) {
  game->renderer = std::make_unique<Renderer>();
  return EM_TRUE;
}

}  // namespace

WebGame* RunningGame() { return game; }

WebGame::WebGame() {
  platform.Start([this](scene::Platform& p) {
    ++scenes_started;
    return MaakSpelScene(p);
  });
  Resize();
}

void WebGame::Resize() {
  const CanvasSize size = FitCanvas();
  view.width = size.css_width;
  view.height = size.css_height;
  pixel_width = size.pixel_width;
  pixel_height = size.pixel_height;
}

void WebGame::Frame(double now_ms) {
  const double seconds = last_ms < 0 ? 1.0 / 60 : std::fmin((now_ms - last_ms) / 1000, kLongestFrameSeconds);
  last_ms = now_ms;
  const double start = emscripten_get_now();

  input.BeginFrame();
  platform.Frame(seconds);
  input.EndFrame();

  widgets.Sync(platform.widgets, scenes_mirrored != scenes_started);
  scenes_mirrored = scenes_started;
  view.camera = platform.camera;
  if (renderer) renderer->Render(platform.scene, view, pixel_width, pixel_height);
  work_ms = emscripten_get_now() - start;

  if (!announced_playable && SpelOpzet::BouwKlaar) {
    announced_playable = true;
    js_mark_playable();
  }
}

extern "C" EMSCRIPTEN_KEEPALIVE void quorbel_press_widget(int handle) {
  if (game != nullptr && handle >= 0 && handle < game->platform.widgets.Count()) game->platform.widgets.Press(handle);
}

int main() {
  // Sized before the context exists, so its buffers are made once at the right size.
  FitCanvas();
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.antialias = EM_TRUE;
  attributes.stencil = EM_FALSE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
  if (context <= 0) {
    js_say_no_webgl2();
    return 0;
  }
  emscripten_webgl_make_context_current(context);
  game = new WebGame();
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnResize);
  emscripten_set_webglcontextlost_callback("#canvas", nullptr, EM_FALSE, OnContextLost);
  emscripten_set_webglcontextrestored_callback("#canvas", nullptr, EM_FALSE, OnContextRestored);
  emscripten_request_animation_frame_loop(OnFrame, nullptr);
  return 0;
}
