// Probes for the browser tests, built only with QUORBEL_WEB_TESTING. They read the game and
// place the ball; taps and drags still come as touch events.
#include <emscripten.h>

#include <vector>

#include "board/topologie.h"
#include "screens/spel_scene.h"
#include "web_game.h"

namespace {

const BordBeeld& BoardView() { return *RunningGame()->spel.Beeld(); }
const BordStand& Board() { return RunningGame()->spel.voortgang.Bord; }

scene::Handle Piece(int line, int slot) {
  return BoardView().StreepVerzameling()[static_cast<std::size_t>(line)][static_cast<std::size_t>(slot)];
}

scene::Handle Target(int line) { return Piece(line, 3); }

scene::Handle BallRoot() { return BoardView().Centrum(); }

std::vector<ToetsBediening::Toets> route;

// Page coordinates (y down) of the line's press target.
scene::Vec2 OnPage(int line) {
  const WebGame& game = *RunningGame();
  const scene::Vec2 p = game.view.ToPixel(game.platform.scene.WorldPosition(Target(line)));
  return {p.x, game.view.height - p.y};
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE float quorbel_test_line_x(int line) { return OnPage(line).x; }
EMSCRIPTEN_KEEPALIVE float quorbel_test_line_y(int line) { return OnPage(line).y; }

// 1 when the line's press target is on the half of the ball that faces the camera.
EMSCRIPTEN_KEEPALIVE int quorbel_test_line_faces_camera(int line) {
  const WebGame& game = *RunningGame();
  const scene::SceneGraph& g = game.platform.scene;
  const scene::Vec3 p = g.WorldPosition(Target(line));
  return scene::Dot(p - g.WorldPosition(BallRoot()), game.platform.camera.position - p) > 0 ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int quorbel_test_line_state(int line) {
  return Board().SpeelWaarden[static_cast<std::size_t>(line)];
}

EMSCRIPTEN_KEEPALIVE int quorbel_test_answer(int line) {
  return Board().AntwoordWaarden[static_cast<std::size_t>(line)];
}

// Bit k set when slot k of the line is drawn.
EMSCRIPTEN_KEEPALIVE int quorbel_test_line_look(int line) {
  const scene::SceneGraph& g = RunningGame()->platform.scene;
  int look = 0;
  for (int k = 0; k < 4; ++k) {
    if (g.Visible(Piece(line, k))) look |= 1 << k;
  }
  return look;
}

// Drawn objects of a shape (scene::Shape as a number).
EMSCRIPTEN_KEEPALIVE int quorbel_test_visible(int shape) {
  const scene::SceneGraph& g = RunningGame()->platform.scene;
  int count = 0;
  for (std::int32_t i = 0; i < g.Capacity(); ++i) {
    if (static_cast<int>(g.ShapeOf(g.At(i))) == shape && g.Visible(g.At(i))) ++count;
  }
  return count;
}

EMSCRIPTEN_KEEPALIVE float quorbel_test_field_of_view() { return RunningGame()->platform.camera.field_of_view; }

EMSCRIPTEN_KEEPALIVE int quorbel_test_errors() { return Board().FoutTeller; }

// The keyboard's cursor: its line, whether it is drawn, and the arrows (their key codes) to a
// line, found once and read one by one.
EMSCRIPTEN_KEEPALIVE int quorbel_test_cursor_line() { return RunningGame()->toetsen.CursorLijn(); }
EMSCRIPTEN_KEEPALIVE int quorbel_test_cursor_shown() { return RunningGame()->toetsen.CursorGetoond() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int quorbel_test_cursor_route(int line) {
  route = RunningGame()->toetsen.WegNaar(line);
  return static_cast<int>(route.size());
}
// The k-th (0..3) line that shares an end with `line`.
EMSCRIPTEN_KEEPALIVE int quorbel_test_line_beside(int line, int k) {
  return DeTopologie().BuurStreepArray[static_cast<std::size_t>(line)][static_cast<std::size_t>(k)];
}
EMSCRIPTEN_KEEPALIVE int quorbel_test_cursor_route_key(int k) { return static_cast<int>(route[static_cast<std::size_t>(k)]); }

// Turns the ball so that the line's press target lies straight below the camera.
EMSCRIPTEN_KEEPALIVE void quorbel_test_face_line(int line) {
  WebGame& game = *RunningGame();
  scene::SceneGraph& g = game.platform.scene;
  const scene::Handle ball = BallRoot();
  const scene::Vec3 centre = g.WorldPosition(ball);
  const scene::Quat turn = scene::FromTo(g.WorldPosition(Target(line)) - centre, game.platform.camera.position - centre);
  g.SetWorldRotation(ball, turn * g.WorldRotation(ball));
  game.loop.Soon();
}

// The game clock: the time of the current frame, or of the input just handled.
EMSCRIPTEN_KEEPALIVE double quorbel_test_clock() { return RunningGame()->platform.clock.Now(); }

EMSCRIPTEN_KEEPALIVE double quorbel_test_game_ms() { return RunningGame()->game_ms; }
EMSCRIPTEN_KEEPALIVE double quorbel_test_frame_ms() { return RunningGame()->work_ms; }
EMSCRIPTEN_KEEPALIVE int quorbel_test_draw_calls() { return RunningGame()->renderer->DrawCalls(); }
EMSCRIPTEN_KEEPALIVE int quorbel_test_triangles() { return RunningGame()->renderer->Triangles(); }
EMSCRIPTEN_KEEPALIVE int quorbel_test_pictures() { return RunningGame()->renderer->Pictures(); }
EMSCRIPTEN_KEEPALIVE void quorbel_test_leave_out_hidden(int on) {
  RunningGame()->renderer->LeaveOutHidden(on != 0);
  RunningGame()->loop.Soon();
}

}  // extern "C"
