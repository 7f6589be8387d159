/*
 * Drives the running game from three sides: animation frames, input that arrives between them, and
 * canvas resizes. Frame and the input pair both advance the platform by the time the shared clock
 * hands out, then go through Paint, which mirrors widgets and keys before drawing. Each path ends
 * by telling the loop when the next frame is due.
 */
#include "web_game.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "page_texts.h"
#include "screens/spel_scene.h"

namespace {

double PageSeconds(double ms) { return ms / 1000; }

EM_JS(void, js_mark_playable, (), {
  performance.mark("quorbel-playable");
  document.documentElement.dataset.playable = "yes";
  document.dispatchEvent(new Event("quorbel-playable"));
});

// The canvas covers the page's own first picture from its first drawing on; shrunk out of
// sight it costs the compositor nothing, and stays the page's heading for assistive
// technology.
EM_JS(void, js_mark_drawn, (), { document.documentElement.dataset.drawn = "yes"; });

}  // namespace

CanvasSize FitCanvas() {
  double css_width = 0, css_height = 0;
  emscripten_get_element_css_size("#canvas", &css_width, &css_height);
  const double ratio = emscripten_get_device_pixel_ratio();
  // At least 1 CSS pixel each way, so a collapsed canvas cannot make the aspect ratio divide by
  // zero.
  CanvasSize size{static_cast<float>(std::fmax(css_width, 1)), static_cast<float>(std::fmax(css_height, 1)), 0, 0};
  // A canvas 390 CSS pixels wide at a ratio of 3 gets a buffer of 1170.
  size.pixel_width = static_cast<int>(std::lround(size.css_width * ratio));
  size.pixel_height = static_cast<int>(std::lround(size.css_height * ratio));
  emscripten_set_canvas_element_size("#canvas", size.pixel_width, size.pixel_height);
  return size;
}

WebGame::WebGame() {
  WritePageTexts(device);
  // Runs for every scene start, and the count is how Paint notices that the widgets it mirrored
  // belong to an earlier scene.
  platform.Start([this](scene::Platform& p) {
    ++scenes_started;
    return MaakSpelScene(p, spel.voortgang);
  });
  Resize();
}

void WebGame::Resize() {
  const CanvasSize size = FitCanvas();
  view.width = size.css_width;
  view.height = size.css_height;
  platform.view_aspect = size.css_width / size.css_height;
  pixel_width = size.pixel_width;
  pixel_height = size.pixel_height;
}

void WebGame::Paint() {
  widgets.Sync(platform.widgets, scenes_mirrored != scenes_started);
  scenes_mirrored = scenes_started;
  keys.Sync(scenes_started);
  view.camera = platform.camera;
  // While the context is lost there is no renderer, yet the widgets and keys above stay in step.
  if (renderer) renderer->Render(platform.scene, view, pixel_width, pixel_height, platform.NextFrameIn() == 0);
}

void WebGame::BeforeInput() {
  const double seconds = clock.Input(PageSeconds(emscripten_get_now()));
  platform.PassTime(seconds, clock.TakeRest());
}

void WebGame::AfterInput() {
  Paint();
  loop.Soon();
}

void WebGame::Frame(double now_ms) {
  const double seconds = clock.Frame(PageSeconds(now_ms));
  const double start = emscripten_get_now();

  // Handled before the platform's frame, and true only once the other tab's changes have been
  // quiet for the store's settling time.
  if (store.TakeOutsideChange()) {
    spel.voortgang.EldersGewijzigd();
    platform.RequestReload();
  }
  input.BeginFrame();
  platform.Frame(seconds, clock.TakeRest());
  input.EndFrame();
  game_ms = emscripten_get_now() - start;
  Paint();
  work_ms = emscripten_get_now() - start;
  if (!announced_drawn && renderer && renderer->Pictures() > 0) {
    announced_drawn = true;
    js_mark_drawn();
  }

  // A pending outside change is only taken by a frame, so frames keep coming without delay until
  // it settles, even if the game itself would rest.
  const double next = store.OutsideChangePending() ? 0 : platform.NextFrameIn();
  loop.In(clock.AfterFrame(next, PageSeconds(emscripten_get_now())));

  // The first frame after the build is the first a player can play.
  if (!announced_playable && spel.BordNeemtTikken()) {
    announced_playable = true;
    js_mark_playable();
  }
}
