/*
 * Keeps the scene's objects in one growing array of nodes, addressed by handles made of a slot and
 * an epoch and joined into trees by parent and sibling links. Changes to placement, material, text
 * or the shown flag end in Touch, which stamps the object from a shared counter. World placements
 * are not stored but worked out through the parents on each call. Label data and press handlers
 * sit in side lists sorted by slot, which stay valid because a destroyed object's slot is not
 * reused before Clear.
 */
#include "scene/scene_graph.h"

#include <algorithm>

namespace scene {

MaterialId SceneGraph::AddMaterial(std::string name, Rgba colour) {
  materials_.push_back({std::move(name), colour});
  return static_cast<MaterialId>(materials_.size() - 1);
}

// The first match wins, and a material that already exists keeps its own colour: `colour` is then
// ignored.
MaterialId SceneGraph::MaterialNamed(const std::string& name, Rgba colour) {
  for (std::size_t i = 0; i < materials_.size(); ++i) {
    if (materials_[i].name == name) return static_cast<MaterialId>(i);
  }
  return AddMaterial(name, colour);
}

void SceneGraph::Reserve(std::size_t objects) { nodes_.reserve(objects); }

Handle SceneGraph::Create(Shape shape, Handle parent) {
  const Handle h = At(Capacity());
  nodes_.emplace_back();
  Node& n = nodes_.back();
  n.shape = shape;
  if (shape == Shape::Label) labels_.push_back({h.Index(), {}, {}});
  if (parent != kNone) {
    // Children made under a template are templates too, which keeps the whole prototype out of
    // Visible and LiveCount.
    n.is_template = node(parent).is_template;
    Link(h, parent);
  }
  Touch(h);
  return h;
}

Handle SceneGraph::CreateTemplate(Shape shape) {
  const Handle h = Create(shape);
  node(h).is_template = true;
  return h;
}

Handle SceneGraph::CopyTree(Handle source, Handle parent, bool as_template) {
  // A copy, not a reference: push_back and the recursive calls may move nodes_.
  const Node copy = node(source);
  const Handle h = At(Capacity());
  nodes_.push_back(copy);
  Node& n = nodes_.back();
  // The copied links still point into the source's tree, so they are cleared before Link gives the
  // copy its own place.
  n.parent = n.first_child = n.next_sibling = n.prev_sibling = kNone;
  n.is_template = as_template;
  if (copy.shape == Shape::Label) {
    // Copied out first, because push_back may move the list this entry lives in. The new slot is
    // the highest so far, so appending keeps the list sorted.
    LabelData data = label(source);
    data.slot = h.Index();
    labels_.push_back(std::move(data));
  }
  if (const PressTarget* target = press_target(source)) press_targets_.push_back({h.Index(), target->handler, target->tag});
  if (parent != kNone) Link(h, parent);
  // A copied blocker needs its own entry, since PressesBlocked searches this list and not the node
  // flags.
  if (copy.blocks_presses) blockers_.push_back(h);
  Touch(h);
  for (Handle c = copy.first_child; c != kNone; c = node(c).next_sibling) CopyTree(c, h, as_template);
  return h;
}

Handle SceneGraph::Instantiate(Handle prototype, Handle parent) {
  return CopyTree(prototype, parent, parent != kNone && node(parent).is_template);
}

// Appends without walking the siblings. With children A, B, C, A's previous is C: linking D sets
// C's next to D, D's previous to C and A's previous to D. An only child is its own previous. The
// child must not be linked anywhere yet.
void SceneGraph::Link(Handle child, Handle parent) {
  Node& c = node(child);
  Node& p = node(parent);
  c.parent = parent;
  if (p.first_child == kNone) {
    p.first_child = child;
    c.prev_sibling = child;
    return;
  }
  Node& first = node(p.first_child);
  node(first.prev_sibling).next_sibling = child;
  c.prev_sibling = first.prev_sibling;
  first.prev_sibling = child;
}

void SceneGraph::Unlink(Handle child) {
  Node& c = node(child);
  if (c.parent == kNone) return;
  Node& p = node(c.parent);
  // The first child's previous is the last child: whichever end goes, that link moves on.
  if (p.first_child == child) {
    p.first_child = c.next_sibling;
  } else {
    node(c.prev_sibling).next_sibling = c.next_sibling;
  }
  // With A, B, C: removing A hands its previous, C, to B, the new first child; removing C makes B
  // the previous of A. Removing an only child leaves no link to mend.
  if (c.next_sibling != kNone) {
    node(c.next_sibling).prev_sibling = c.prev_sibling;
  } else if (p.first_child != kNone) {
    node(p.first_child).prev_sibling = c.prev_sibling;
  }
  c.parent = c.next_sibling = c.prev_sibling = kNone;
}

void SceneGraph::Destroy(Handle h) {
  if (!Alive(h)) return;
  Unlink(h);
  // Only the top object was unlinked, so the links below it still lead the walk through the
  // subtree. Nodes and label entries stay in place, marked dead at most, because removing a node
  // would shift the slots other handles name.
  std::vector<Handle> todo{h};
  while (!todo.empty()) {
    const Handle x = todo.back();
    todo.pop_back();
    for (Handle c = node(x).first_child; c != kNone; c = node(c).next_sibling) todo.push_back(c);
    Node& n = node(x);
    n.alive = false;
    n.revision = ++changes_;
  }
  press_targets_.erase(std::remove_if(press_targets_.begin(), press_targets_.end(),
                                      [this](const PressTarget& t) { return !nodes_[static_cast<std::size_t>(t.slot)].alive; }),
                       press_targets_.end());
}

bool SceneGraph::Alive(Handle h) const {
  // Epoch and range come first, so that an old handle gives false instead of a fault from node().
  return h.Epoch() == epoch_ && h.Index() >= 0 && h.Index() < Capacity() && node(h).alive;
}

void SceneGraph::SetLocalPosition(Handle h, Vec3 p) {
  node(h).position = p;
  Touch(h);
}

void SceneGraph::SetLocalScale(Handle h, Vec3 s) {
  node(h).scale = s;
  Touch(h);
}

void SceneGraph::SetLocalRotation(Handle h, Quat q) {
  // Kept at unit length, because the world setters use Conjugate as the inverse, which holds only
  // for unit quaternions.
  node(h).rotation = Normalized(q);
  Touch(h);
}

Quat SceneGraph::WorldRotation(Handle h) const {
  const Node& n = node(h);
  return n.parent == kNone ? n.rotation : WorldRotation(n.parent) * n.rotation;
}

Vec3 SceneGraph::WorldScale(Handle h) const {
  const Node& n = node(h);
  if (n.parent == kNone) return n.scale;
  const Vec3 p = WorldScale(n.parent);
  return {p.x * n.scale.x, p.y * n.scale.y, p.z * n.scale.z};
}

// The parent's scale applies first, then its rotation, then its position. An unrotated parent at x
// = 10 with scale 2 puts a child at local x = 1 at world x = 12.
Vec3 SceneGraph::WorldPosition(Handle h) const {
  const Node& n = node(h);
  if (n.parent == kNone) return n.position;
  const Vec3 s = WorldScale(n.parent);
  const Vec3 scaled{n.position.x * s.x, n.position.y * s.y, n.position.z * s.z};
  return WorldPosition(n.parent) + Rotate(WorldRotation(n.parent), scaled);
}

void SceneGraph::SetWorldPosition(Handle h, Vec3 p) {
  Node& n = node(h);
  if (n.parent == kNone) {
    SetLocalPosition(h, p);
    return;
  }
  // The steps of WorldPosition undone in reverse: for that parent, world x = 12 gives (12 - 10) /
  // 2 = 1. The parent's world scale must not be 0 on any axis.
  const Vec3 local = Rotate(Conjugate(WorldRotation(n.parent)), p - WorldPosition(n.parent));
  const Vec3 s = WorldScale(n.parent);
  SetLocalPosition(h, {local.x / s.x, local.y / s.y, local.z / s.z});
}

void SceneGraph::SetWorldRotation(Handle h, Quat q) {
  const Node& n = node(h);
  SetLocalRotation(h, n.parent == kNone ? q : Conjugate(WorldRotation(n.parent)) * q);
}

void SceneGraph::LookAt(Handle h, Vec3 target, Vec3 up_hint) {
  SetWorldRotation(h, LookRotation(target - WorldPosition(h), up_hint));
}

void SceneGraph::RotateLocal(Handle h, Vec3 local_axis, float degrees) {
  SetLocalRotation(h, node(h).rotation * AxisAngle(local_axis, degrees));
}

void SceneGraph::RotateWorld(Handle h, Vec3 world_axis, float degrees) {
  // The new turn stands on the left to act about a world axis; RotateLocal puts it on the right to
  // act about the object's own.
  SetWorldRotation(h, AxisAngle(world_axis, degrees) * WorldRotation(h));
}

void SceneGraph::SetUpAxis(Handle h, Vec3 direction) { SetWorldRotation(h, FromTo(kUp, direction)); }

void SceneGraph::SetShown(Handle h, bool shown) {
  // Blockers_raised_ thus counts only changes from hidden to shown, not repeated calls.
  if (node(h).shown == shown) return;
  node(h).shown = shown;
  if (shown && node(h).blocks_presses) ++blockers_raised_;
  Touch(h);
}

bool SceneGraph::Visible(Handle h) const {
  if (!Alive(h) || node(h).is_template) return false;
  for (Handle x = h; x != kNone; x = node(x).parent) {
    if (!node(x).shown) return false;
  }
  return true;
}

void SceneGraph::SetMaterial(Handle h, MaterialId m) {
  // Stored in 16 bits to keep the node small, so ids must not pass 32767.
  node(h).material = static_cast<std::int16_t>(m);
  Touch(h);
}

const SceneGraph::LabelData& SceneGraph::label(Handle h) const {
  if (kHandleChecks && node(h).shape != Shape::Label) HandleFault("scene object", "not a label", h.Index());
  // The search result is used without a test for a match: each Label object gets its entry in
  // Create or CopyTree and keeps it until Clear.
  return *std::lower_bound(labels_.begin(), labels_.end(), h.Index(),
                           [](const LabelData& l, std::int32_t slot) { return l.slot < slot; });
}

SceneGraph::LabelData& SceneGraph::label(Handle h) {
  node(h);  // alive
  return const_cast<LabelData&>(static_cast<const SceneGraph&>(*this).label(h));
}

void SceneGraph::SetLabelText(Handle h, std::string text) {
  label(h).text = std::move(text);
  Touch(h);
}

const std::string& SceneGraph::LabelText(Handle h) const { return label(h).text; }

Rgba SceneGraph::LabelColour(Handle h) const { return label(h).colour; }

void SceneGraph::SetLabelsColour(Handle root, Rgba colour) {
  if (node(root).shape == Shape::Label) {
    label(root).colour = colour;
    Touch(root);
  }
  for (Handle c = node(root).first_child; c != kNone; c = node(c).next_sibling) SetLabelsColour(c, colour);
}

// Depth first: a label deep under the first child is found before the second child itself.
Handle SceneGraph::FindLabel(Handle root) const {
  if (node(root).shape == Shape::Label) return root;
  for (Handle c = node(root).first_child; c != kNone; c = node(c).next_sibling) {
    const Handle found = FindLabel(c);
    if (found != kNone) return found;
  }
  return kNone;
}

void SceneGraph::SetPressHandler(Handle h, PressHandler* handler, int tag) {
  node(h);  // alive
  // Handlers may be set in any order of slots, so a new entry goes in at its sorted place.
  const auto at = std::lower_bound(press_targets_.begin(), press_targets_.end(), h.Index(),
                                   [](const PressTarget& t, std::int32_t slot) { return t.slot < slot; });
  const bool present = at != press_targets_.end() && at->slot == h.Index();
  if (handler == nullptr) {
    if (present) press_targets_.erase(at);
  } else if (present) {
    *at = {h.Index(), handler, tag};
  } else {
    press_targets_.insert(at, {h.Index(), handler, tag});
  }
}

const SceneGraph::PressTarget* SceneGraph::press_target(Handle h) const {
  // The const node() lets a destroyed object through; Destroy dropped its entry, so the result is
  // null.
  node(h);  // in range and of this scene
  const auto at = std::lower_bound(press_targets_.begin(), press_targets_.end(), h.Index(),
                                   [](const PressTarget& t, std::int32_t slot) { return t.slot < slot; });
  return at != press_targets_.end() && at->slot == h.Index() ? &*at : nullptr;
}

PressHandler* SceneGraph::GetPressHandler(Handle h) const {
  const PressTarget* target = press_target(h);
  return target == nullptr ? nullptr : target->handler;
}

int SceneGraph::PressTag(Handle h) const {
  const PressTarget* target = press_target(h);
  return target == nullptr ? 0 : target->tag;
}

void SceneGraph::SetBlocksPresses(Handle h, bool blocks) {
  node(h).blocks_presses = blocks;
  if (blocks) {
    if (node(h).shown) ++blockers_raised_;
    blockers_.push_back(h);
  } else {
    // Removes every occurrence, since marking an object twice lists it twice.
    blockers_.erase(std::remove(blockers_.begin(), blockers_.end(), h), blockers_.end());
  }
}

bool SceneGraph::PressesBlocked() const {
  // Destroyed blockers may still be listed; Visible gives false for them.
  return std::any_of(blockers_.begin(), blockers_.end(), [this](Handle b) { return Visible(b); });
}

std::size_t SceneGraph::ChildCount(Handle h) const {
  std::size_t count = 0;
  for (Handle c = node(h).first_child; c != kNone; c = node(c).next_sibling) ++count;
  return count;
}

std::size_t SceneGraph::LiveCount() const {
  return static_cast<std::size_t>(
      std::count_if(nodes_.begin(), nodes_.end(), [](const Node& n) { return n.alive && !n.is_template; }));
}

void SceneGraph::Clear() {
  nodes_.clear();
  labels_.clear();
  press_targets_.clear();
  blockers_.clear();
  // The count goes on rather than restarting, so a reload shows as a change. The new epoch is what
  // makes node() and Alive refuse older handles.
  ++changes_;
  epoch_ = (epoch_ + 1) % Handle::kEpochs;
}

}  // namespace scene
