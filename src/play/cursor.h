#pragma once
#include <array>
#include <vector>

#include "board/bord.h"
#include "scene/camera.h"
#include "scene/math.h"

// The keyboard's cursor on the ball: one line at a time, moved by the arrow keys to a line
// beside it, with the ball turned so the cursor stays in the middle of the view.

inline constexpr float kCursorBalStraal = 5;

// A line's midpoint in the ball's own coordinates (the ball's centre at the origin, radius
// kCursorBalStraal), as the build places the line's pieces.
scene::Vec3 LijnMidden(int lijn);
// A line's two end vertices, in the same coordinates.
std::array<scene::Vec3, 2> LijnHoekpunten(int lijn);

enum class Pijl { Op, Neer, Links, Rechts };

// What the camera sees of the ball: the ball's turn (its centre at the world's origin) and the
// camera.
struct CursorZicht {
  scene::Quat bal{};
  scene::Camera camera{};
};

// Where a point of the ball lands on the screen, right and up, in units of the distance ahead
// of the camera (the field of view and the aspect scale both axes alike, so directions on the
// screen come out right without them).
scene::Vec2 OpScherm(const CursorZicht& zicht, scene::Vec3 opBal);

// The line an arrow leads to from `lijn`: among the lines that share a disc with it (and so
// every line that shares a vertex with it) and lie on the screen within 70 degrees of the
// arrow's direction, the nearest, each counted longer the further it lies off the arrow.
// `lijn` itself when none does.
int CursorStap(int lijn, Pijl pijl, const CursorZicht& zicht);

// The ball's turn that brings `lijn` to the middle of the view, the shortest turn from `bal`:
// the camera looks at the ball's centre, so the middle is the point facing the camera.
scene::Quat CursorInBeeld(scene::Quat bal, int lijn, const scene::Camera& camera);

// The arrows that take the cursor from `van` to `naar` with the ball standing at `bal` and
// turning after each arrow as CursorInBeeld says; few, but not always the fewest. Empty when
// `van` is `naar`, or when no way was found.
std::vector<Pijl> CursorWeg(int van, int naar, scene::Quat bal, const scene::Camera& camera);

// `deel` (0..1) of the way from turn `van` to turn `naar`, the shorter way round.
scene::Quat TussenStand(scene::Quat van, scene::Quat naar, float deel);

// A number that is not yet surrounded by exactly that many thick lines, the first after disc
// `vanaf` in disc order (`vooruit`) or the first before it, around past the ends; 0 when every
// number is done. `vanaf` itself comes last.
int VolgendOpenCijfer(const BordStand& bord, int vanaf, bool vooruit);

// The thick lines around disc `schijf`.
int DikkeLijnen(const BordStand& bord, int schijf);

// The line the cursor takes on disc `schijf`: its first line that is still thin, else its first.
int CursorLijnVan(const BordStand& bord, int schijf);
