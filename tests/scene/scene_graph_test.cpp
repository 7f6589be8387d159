/*
 * Builds small scenes and checks where objects end up, which are drawn, how child lists hold
 * together, what copies take from a template and who receives presses. Position, rotation, scale
 * and visibility pass down from parent to child, and destroying an object takes its descendants
 * along. Each test makes its own graph, so handle numbers start from 0 and the death tests can
 * name them. The last tests show which uses of a handle stop the program.
 */
#include "scene/scene_graph.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "scene/widgets.h"

namespace {

using scene::Handle;
using scene::Shape;
using scene::Vec3;

// Compares each axis by itself, so a failure names the one that is off; the tolerance leaves room
// for float rounding in the turns.
void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-5F) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(SceneGraph, WorldPositionGoesThroughEveryParent) {
  scene::SceneGraph g;
  const Handle root = g.Create(Shape::Group);
  g.SetLocalPosition(root, {1, 0, 0});
  g.RotateLocal(root, {0, 0, 1}, 90);  // local x now points along world y
  g.SetLocalScale(root, {2, 2, 2});
  const Handle child = g.Create(Shape::Disc, root);
  g.SetLocalPosition(child, {1, 0, 0});
  // Scale, then turn, then shift: (1, 0, 0) doubles to (2, 0, 0), turns to (0, 2, 0) and moves by
  // the root's (1, 0, 0) to (1, 2, 0).
  ExpectNear(g.WorldPosition(child), {1, 2, 0});
  // Setting a world position undoes the parent's steps in reverse: less (1, 0, 0) gives (0, 0, 4),
  // the turn about z leaves that as it is, and halving gives a local (0, 0, 2).
  g.SetWorldPosition(child, {1, 0, 4});
  ExpectNear(g.WorldPosition(child), {1, 0, 4});
  ExpectNear(g.LocalPosition(child), {0, 0, 2});
}

TEST(SceneGraph, TurnsFollowTheRightHandRule) {
  scene::SceneGraph g;
  const Handle ball = g.Create(Shape::Group);
  const Handle piece = g.Create(Shape::Rod, ball);
  g.SetLocalPosition(piece, {1, 0, 0});
  g.RotateWorld(ball, {0, 0, 1}, 90);  // about z: x goes to y
  ExpectNear(g.WorldPosition(piece), {0, 1, 0});
  // The axis is the world's x, not the ball's. The ball's own x now points along world y, where
  // the piece lies, so a turn about that would have left the piece in place.
  g.RotateWorld(ball, {1, 0, 0}, 90);  // about x: y goes to z
  ExpectNear(g.WorldPosition(piece), {0, 0, 1});
}

TEST(SceneGraph, LookAtPointsTheForwardAxisAndUpAxisCanBeSet) {
  scene::SceneGraph g;
  const Handle disc = g.Create(Shape::Disc);
  g.SetLocalPosition(disc, {3, 4, 0});
  g.LookAt(disc, {0, 0, 0}, scene::kUp);
  // From (3, 4, 0) to the origin is (-3, -4, 0), of length 5, hence (-0.6, -0.8, 0).
  ExpectNear(scene::Rotate(g.WorldRotation(disc), scene::kForward), {-0.6F, -0.8F, 0});
  // A quarter turn about the disc's own right axis brings its up axis to the opposite of where
  // forward pointed, so the disc's up side faces away from the centre.
  g.RotateLocal(disc, scene::kRight, 90);
  ExpectNear(g.UpAxis(disc), {0.6F, 0.8F, 0});  // outward, along the radius

  const Handle rod = g.Create(Shape::Rod);
  for (Vec3 dir : {Vec3{0, 0, 1}, Vec3{0, -1, 0}, Vec3{1, 2, 3}}) {
    g.SetUpAxis(rod, dir);
    // The direction given need not have length 1, as (1, 2, 3) shows; the axis read back does.
    ExpectNear(g.UpAxis(rod), scene::Normalized(dir));
  }
}

TEST(SceneGraph, ObjectIsDrawnOnlyWhenItAndEveryParentAreShown) {
  scene::SceneGraph g;
  const Handle root = g.Create(Shape::Group);
  const Handle mid = g.Create(Shape::Group, root);
  const Handle leaf = g.Create(Shape::Bullet, mid);
  EXPECT_TRUE(g.Visible(leaf));
  g.SetShown(mid, false);
  EXPECT_FALSE(g.Visible(leaf));
  // Shown reads the object's own flag, Visible takes the parents into account; hiding mid leaves
  // the leaf's flag on.
  EXPECT_TRUE(g.Shown(leaf));
  g.SetShown(mid, true);
  g.Destroy(mid);
  EXPECT_FALSE(g.Alive(leaf));
  EXPECT_FALSE(g.Visible(leaf));
  EXPECT_EQ(g.ChildCount(root), 0U);
}

// The children in order, by the links a walk follows.
std::vector<Handle> Children(const scene::SceneGraph& g, Handle parent) {
  std::vector<Handle> children;
  for (Handle c = g.FirstChild(parent); c != scene::kNone; c = g.NextSibling(c)) children.push_back(c);
  return children;
}

TEST(SceneGraph, ChildrenKeepTheirOrderWhicheverOneGoesAndANewOneComesLast) {
  // Removes the first, the middle and the last child in turn, since each place has different links
  // to mend.
  for (std::size_t gone = 0; gone < 3; ++gone) {
    SCOPED_TRACE(gone);
    scene::SceneGraph g;
    const Handle root = g.Create(Shape::Group);
    // A braced list is evaluated from left to right, so the vector holds the children in the order
    // they were created.
    std::vector<Handle> kept = {g.Create(Shape::Bullet, root), g.Create(Shape::Bullet, root), g.Create(Shape::Bullet, root)};
    g.Destroy(kept[gone]);
    kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(gone));
    EXPECT_EQ(Children(g, root), kept);
    kept.push_back(g.Create(Shape::Bullet, root));
    EXPECT_EQ(Children(g, root), kept);
    // Down to none and up again: the parent starts its list over.
    for (Handle c : kept) g.Destroy(c);
    EXPECT_EQ(g.ChildCount(root), 0U);
    const Handle again = g.Create(Shape::Bullet, root);
    EXPECT_EQ(Children(g, root), std::vector<Handle>{again});
  }
}

TEST(SceneGraph, CopiesCarryTheTemplateAsItIsAtThatMoment) {
  scene::SceneGraph g;
  const scene::MaterialId red = g.AddMaterial("red", {1, 0, 0, 1});
  const Handle marker = g.CreateTemplate(Shape::NumberMarker);
  g.SetMaterial(marker, red);
  const Handle label = g.Create(Shape::Label, marker);
  const Handle parent = g.Create(Shape::Disc);
  g.SetLabelText(label, "3");
  // The copy gets a label of its own, holding "3" now. The change to "5" on the template below
  // reaches only copies made after it.
  const Handle three = g.Instantiate(marker, parent);
  g.SetLabelText(label, "5");
  const Handle five = g.Instantiate(marker, parent);

  EXPECT_FALSE(g.Visible(marker)) << "templates are never drawn";
  EXPECT_TRUE(g.Visible(three));
  EXPECT_EQ(g.MaterialOf(three), red);
  EXPECT_EQ(g.LabelText(g.FindLabel(three)), "3");
  EXPECT_EQ(g.LabelText(g.FindLabel(five)), "5");
  // Recolours the labels under this one copy; the other copy's label keeps its white.
  g.SetLabelsColour(three, {0.5F, 0.5F, 0.5F, 1});
  EXPECT_EQ(g.LabelColour(g.FindLabel(three)), (scene::Rgba{0.5F, 0.5F, 0.5F, 1}));
  EXPECT_EQ(g.LabelColour(g.FindLabel(five)), (scene::Rgba{1, 1, 1, 1}));
}

// The handlers do nothing, as the test compares only their addresses; it needs three separate
// objects to tell them apart.
struct NoPress : scene::PressHandler {
  void PressBegin(int, scene::Vec2) override {}
  void PressEnd(int, scene::Vec2) override {}
};

// Handlers set out of slot order, carried by copies, and gone with their object.
TEST(SceneGraph, PressHandlersBelongToTheirObject) {
  scene::SceneGraph g;
  NoPress first, second, third;
  const Handle button = g.CreateTemplate(Shape::Group);
  const Handle target = g.Create(Shape::PressTarget, button);
  const Handle plain = g.Create(Shape::PressTarget);
  const Handle late = g.Create(Shape::PressTarget);
  g.SetPressHandler(late, &third, 3);
  g.SetPressHandler(target, &first, 1);
  const Handle copy = g.Instantiate(button, scene::kNone);
  const Handle copied_target = g.FirstChild(copy);
  // Set after the copy was made, so the copy must still answer with the first handler and tag 1.
  g.SetPressHandler(target, &second, 2);

  EXPECT_EQ(g.GetPressHandler(plain), nullptr);
  EXPECT_EQ(g.PressTag(plain), 0);
  EXPECT_EQ(g.GetPressHandler(late), &third);
  EXPECT_EQ(g.PressTag(late), 3);
  EXPECT_EQ(g.GetPressHandler(target), &second);
  EXPECT_EQ(g.PressTag(target), 2);
  EXPECT_EQ(g.GetPressHandler(copied_target), &first) << "a copy takes the handler the template had then";
  EXPECT_EQ(g.PressTag(copied_target), 1) << "and its tag";
  g.Destroy(copy);
  // The destroyed target can still be asked for its handler and gives null.
  EXPECT_EQ(g.GetPressHandler(copied_target), nullptr);
  EXPECT_EQ(g.GetPressHandler(late), &third);
  // Setting null takes the handler away and leaves those of other objects in place.
  g.SetPressHandler(late, nullptr);
  EXPECT_EQ(g.GetPressHandler(late), nullptr);
  EXPECT_EQ(g.GetPressHandler(target), &second);
}

TEST(SceneGraph, VisibleBlockersKeepPresses) {
  scene::SceneGraph g;
  const Handle blocker = g.Create(Shape::Group);
  g.SetBlocksPresses(blocker, true);
  // A new object is shown by default, so the flag alone is enough to block until the blocker is
  // hidden.
  EXPECT_TRUE(g.PressesBlocked());
  g.SetShown(blocker, false);
  EXPECT_FALSE(g.PressesBlocked());
}

}  // namespace

namespace {

// Death tests fork the process; the thread-safe style runs the statement in a fresh one.
struct Handles : ::testing::Test {
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(Handles, AChangeToADestroyedObjectOrAnOutOfRangeHandleStopsTheProgram) {
  scene::SceneGraph g;
  const scene::Handle ouder = g.Create(scene::Shape::Group);
  const scene::Handle kind = g.Create(scene::Shape::Disc, ouder);
  g.Destroy(ouder);
  EXPECT_FALSE(g.Alive(kind));
  EXPECT_FALSE(g.Visible(kind)) << "reading a destroyed object is fine";
  EXPECT_DEATH(g.SetShown(kind, true), "scene object handle 1: destroyed");
  // Only slots 0 and 1 were ever made, so 7 lies past the end.
  EXPECT_DEATH(g.SetLocalPosition(g.At(7), {0, 0, 0}), "scene object handle 7: out of range");
  // For a handle out of range even a read stops the program, unlike the reads of the destroyed
  // object above.
  EXPECT_DEATH(g.Shown(scene::kNone), "scene object handle -1: out of range");
}

TEST_F(Handles, AWidgetHandleOutOfRangeStopsTheProgram) {
  scene::Widgets w;
  const scene::WidgetHandle knop = w.Create(scene::WidgetKind::Button, scene::kNoWidget, "knop");
  EXPECT_TRUE(w.Shown(knop));
  EXPECT_DEATH(w.SetText(w.At(knop.Index() + 1), "x"), "widget handle 1: out of range");
}

}  // namespace
