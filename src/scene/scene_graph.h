#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "scene/handle.h"
#include "scene/math.h"

// The retained 3D scene: objects with a parent, a local placement (position, rotation,
// scale), a shape, a material and an optional text label. An object's forward axis is its
// local -z, its up axis local +y. Templates are objects outside the drawn world that are
// only ever copied.
namespace scene {

enum class Shape : std::uint8_t {
  Group,         // draws nothing; carries children
  Disc,          // unit disc across local y
  Rod,           // cylinder 2 units long along local y
  Bullet,        // sphere of radius 1
  PressTarget,   // invisible sphere of radius 1 that takes presses
  NumberMarker,  // small disc that carries a Label child
  Label,         // text drawn at the object, facing out of its parent disc
  BallBody,      // sphere of radius 1
  Background,    // large plane across local y
};

struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;
};
inline bool operator==(Rgba a, Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

using MaterialId = std::int32_t;
inline constexpr MaterialId kNoMaterial = -1;

struct Material {
  std::string name;
  Rgba colour;
};

// Takes the presses on the objects it is set on. One handler may serve many objects: each
// press comes with the tag its object was given.
class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void PressBegin(int tag, Vec2 pointer) = 0;
  virtual void PressEnd(int tag, Vec2 pointer) = 0;
};

class SceneGraph {
 public:
  MaterialId AddMaterial(std::string name, Rgba colour);
  const Material& GetMaterial(MaterialId id) const { return materials_[static_cast<std::size_t>(id)]; }
  std::size_t MaterialCount() const { return materials_.size(); }
  // The material of that name, made with `colour` when it does not exist yet.
  MaterialId MaterialNamed(const std::string& name, Rgba colour);

  Handle Create(Shape shape, Handle parent = kNone);
  Handle CreateTemplate(Shape shape);
  // A copy of the template and all its children under `parent`.
  Handle Instantiate(Handle prototype, Handle parent);
  // The object and all its children are gone; their handles stay invalid.
  void Destroy(Handle h);
  bool Alive(Handle h) const;

  void SetLocalPosition(Handle h, Vec3 p);
  Vec3 LocalPosition(Handle h) const { return node(h).position; }
  void SetLocalScale(Handle h, Vec3 s);
  Vec3 LocalScale(Handle h) const { return node(h).scale; }
  Quat LocalRotation(Handle h) const { return node(h).rotation; }
  void SetLocalRotation(Handle h, Quat q);

  Vec3 WorldPosition(Handle h) const;
  void SetWorldPosition(Handle h, Vec3 p);
  Quat WorldRotation(Handle h) const;
  void SetWorldRotation(Handle h, Quat q);
  Vec3 WorldScale(Handle h) const;
  Vec3 UpAxis(Handle h) const { return Rotate(WorldRotation(h), kUp); }

  // Forward axis towards a world point, up axis as near `up_hint` as it can be.
  void LookAt(Handle h, Vec3 target, Vec3 up_hint);
  void RotateLocal(Handle h, Vec3 local_axis, float degrees);
  // About a world axis through the object's own origin.
  void RotateWorld(Handle h, Vec3 world_axis, float degrees);
  // The shortest turn from the world's up direction to `direction` becomes the rotation.
  void SetUpAxis(Handle h, Vec3 direction);

  void SetShown(Handle h, bool shown);
  bool Shown(Handle h) const { return node(h).shown; }
  // Drawn: alive, not a template, and it and every parent shown.
  bool Visible(Handle h) const;

  void SetMaterial(Handle h, MaterialId m);
  MaterialId MaterialOf(Handle h) const { return node(h).material; }

  void SetLabelText(Handle label, std::string text);
  const std::string& LabelText(Handle label) const;
  Rgba LabelColour(Handle label) const;
  // Every label in the object's subtree, the object included.
  void SetLabelsColour(Handle root, Rgba colour);
  // The first label in the subtree, or kNone.
  Handle FindLabel(Handle root) const;

  void SetPressHandler(Handle h, PressHandler* handler, int tag = 0);
  PressHandler* GetPressHandler(Handle h) const;
  // The tag the object's presses come with; 0 for an object without a handler.
  int PressTag(Handle h) const;

  // Objects marked as press blockers keep presses from the board while visible.
  void SetBlocksPresses(Handle h, bool blocks);
  bool PressesBlocked() const;
  // Counts every time a blocker is shown (by its own flag), so a press can tell whether the
  // board was closed at any moment since it began.
  std::uint64_t BlockersRaised() const { return blockers_raised_; }

  Shape ShapeOf(Handle h) const { return node(h).shape; }
  Handle Parent(Handle h) const { return node(h).parent; }
  Handle FirstChild(Handle h) const { return node(h).first_child; }
  Handle NextSibling(Handle h) const { return node(h).next_sibling; }
  std::size_t ChildCount(Handle h) const;
  // Slots run from 0 to Capacity() - 1; some may be dead or templates. At gives the handle of
  // a slot in the current scene.
  std::int32_t Capacity() const { return static_cast<std::int32_t>(nodes_.size()); }
  Handle At(std::int32_t index) const { return Handle(index, epoch_); }
  bool IsTemplate(Handle h) const { return node(h).is_template; }
  std::size_t LiveCount() const;

  // Bumped by every change, so a renderer can tell what to upload again. The count wraps at
  // 2^32 changes; an object left alone for 2^31 of them counts as changed once more, which
  // costs an upload and never misses a change.
  std::uint32_t Revision(Handle h) const { return node(h).revision; }
  std::uint32_t ChangeCount() const { return changes_; }
  // Changed after the scene's ChangeCount() was `seen`.
  bool ChangedSince(Handle h, std::uint32_t seen) const {
    return static_cast<std::int32_t>(node(h).revision - seen) > 0;
  }

  void Reserve(std::size_t objects);
  // Scene reload: every object and template is discarded, and every handle made before it is
  // refused from then on; materials stay.
  void Clear();

 private:
  // Every object has one, so it stays small: what few objects use (a press handler, a
  // label's text) is kept apart, by slot, and a parent finds its last child as its first
  // child's previous sibling.
  struct Node {
    std::uint32_t revision = 0;
    Vec3 position{};
    Quat rotation{};
    Vec3 scale{1, 1, 1};
    Handle parent = kNone;
    Handle first_child = kNone;
    Handle next_sibling = kNone;
    Handle prev_sibling = kNone;  // of the first child: the last child
    std::int16_t material = kNoMaterial;
    Shape shape = Shape::Group;
    bool alive : 1 = true;
    bool shown : 1 = true;
    bool is_template : 1 = false;
    bool blocks_presses : 1 = false;
  };
  // A label's data belongs to the object of that slot; slots only grow until a reload, so
  // these lists stay sorted by slot.
  struct LabelData {
    std::int32_t slot;
    std::string text;
    Rgba colour;
  };
  struct PressTarget {
    std::int32_t slot;
    PressHandler* handler;
    int tag;
  };
  // The entry of the object's slot, or none.
  const PressTarget* press_target(Handle h) const;

  const Node& node(Handle h) const {
    if (kHandleChecks) {
      if (h.Index() >= 0 && h.Epoch() != epoch_) HandleFault("scene object", "from before a reload", h.Index());
      if (h.Index() < 0 || h.Index() >= Capacity()) HandleFault("scene object", "out of range", h.Index());
    }
    return nodes_[static_cast<std::size_t>(h.Index())];
  }
  // The node an operation changes: it must still be alive.
  Node& node(Handle h) {
    Node& n = const_cast<Node&>(static_cast<const SceneGraph&>(*this).node(h));
    if (kHandleChecks && !n.alive) HandleFault("scene object", "destroyed", h.Index());
    return n;
  }
  void Touch(Handle h) { node(h).revision = ++changes_; }
  LabelData& label(Handle h);
  const LabelData& label(Handle h) const;
  void Link(Handle child, Handle parent);
  void Unlink(Handle child);
  Handle CopyTree(Handle source, Handle parent, bool as_template);

  std::vector<Node> nodes_;
  std::vector<LabelData> labels_;
  std::vector<PressTarget> press_targets_;
  std::vector<Material> materials_;
  std::vector<Handle> blockers_;
  std::uint32_t changes_ = 0;
  std::uint64_t blockers_raised_ = 0;
  std::uint32_t epoch_ = 0;  // counts reloads, modulo Handle's epochs
};

}  // namespace scene
