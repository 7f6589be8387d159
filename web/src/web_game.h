#pragma once
#include <memory>

#include "dom_widgets.h"
#include "frame_loop.h"
#include "keyboard_input.h"
#include "pointer_input.h"
#include "renderer.h"
#include "scene/page_clock.h"
#include "scene/platform.h"
#include "screens/spel_scene.h"
#include "screens/toetsen.h"
#include "view.h"
#include "web_device.h"
#include "web_generation.h"
#include "web_store.h"

// Everything the page runs: the platform with its browser store and device, the view, the
// renderer, the input and the DOM widgets. Made once a WebGL2 context is current.
struct WebGame {
  WebGame();

  // One animation frame at `now_ms` of the page's clock; it asks for the next one only when
  // the game needs it.
  void Frame(double now_ms);
  void Resize();
  // Input between frames: the game clock first catches up with the page's, to the input's
  // own moment; after it, what the input changed is drawn at once, in the display frame of
  // the input, and the next frame is asked for.
  void BeforeInput();
  void AfterInput();
  // Mirrors the widgets and draws the scene as they are now.
  void Paint();

  WebStore store;
  WebDevice device;
  WebGeneration generation{[this] { loop.Soon(); }};
  Spel spel{store, device, &generation};
  scene::Platform& platform = spel.platform;
  View view;
  // Made anew when the browser gives back a lost context; none while it is lost.
  std::unique_ptr<Renderer> renderer = std::make_unique<Renderer>();
  PointerInput input{platform, view, [this] { BeforeInput(); }, [this] { AfterInput(); }};
  ToetsBediening toetsen{spel};
  KeyboardInput keys{toetsen, [this] { BeforeInput(); }, [this] { AfterInput(); }};
  DomWidgets widgets;
  FrameLoop loop{[this](double now_ms) { Frame(now_ms); }};

  int pixel_width = 0, pixel_height = 0;
  int scenes_started = 0;
  int scenes_mirrored = 0;
  scene::PageClock clock;
  double game_ms = 0;  // of the last frame: the game's own frame
  double work_ms = 0;  // and everything of it, drawing included
  bool announced_drawn = false;
  bool announced_playable = false;
};

struct CanvasSize {
  float css_width, css_height;  // CSS pixels
  int pixel_width, pixel_height;
};

// Gives the canvas's drawing buffer the device's pixels, so the ball stays sharp on dense
// screens.
CanvasSize FitCanvas();

// The running game, for the page's callbacks.
WebGame* RunningGame();
