/*
 * Flattens the scene graph into float lists ready for instanced drawing. Update asks NeedsRebuild
 * whether a change matters, and Rebuild then walks down from each root with Collect, which places
 * objects relative to that root and hands them to Write through BatchFor. Write compares each
 * float with what the last rebuild left in the same place, so a batch is marked changed without a
 * second copy. That relies on `written_` having one entry per batch, in the same order as
 * `batches_`.
 */
#include "batches.h"

#include <algorithm>
#include <cmath>

namespace {

// Groups and press targets have nothing to draw, and labels are left out because Collect writes
// them digit by digit in the glyph layout.
bool Drawn(scene::Shape shape) {
  return shape != scene::Shape::Group && shape != scene::Shape::PressTarget && shape != scene::Shape::Label;
}

// The farthest point of a shape from its origin, at scale 1; a glyph stands up to 1.3 above
// its label and reaches about as far across.
float Reach(scene::Shape shape) {
  // 1.415 is just over the square root of 2: the rim of a cylinder with radius 1 and half height 1
  // lies 1.414 from its origin, and the corner of the background's square lies that many half
  // sides away.
  switch (shape) {
    case scene::Shape::Bullet:
    case scene::Shape::BallBody: return 1;
    case scene::Shape::Label: return 2;
    case scene::Shape::Background: return kBackgroundHalfSize * 1.415F;
    default: return 1.415F;  // the unit cylinders
  }
}

// The centre is the mean of the instance positions, and the radius grows until the farthest
// instance fits with its own reach. Two balls of scale 1 at x = -3 and x = 3 give centre 0 and
// radius 4. An empty batch keeps its old sphere.
void Bound(Batch& b) {
  const std::size_t stride = b.shape == scene::Shape::Label ? kGlyphFloats : kInstanceFloats;
  const std::size_t count = b.data.size() / stride;
  if (count == 0) return;
  scene::Vec3 sum;
  for (std::size_t i = 0; i < b.data.size(); i += stride) sum = sum + scene::Vec3{b.data[i], b.data[i + 1], b.data[i + 2]};
  b.centre = sum * (1.0F / static_cast<float>(count));
  b.radius = 0;
  for (std::size_t i = 0; i < b.data.size(); i += stride) {
    // The largest scale, taken without its sign, bounds the instance however it is turned or
    // mirrored.
    const float scale = std::max({std::fabs(b.data[i + 7]), std::fabs(b.data[i + 8]), std::fabs(b.data[i + 9])});
    const float far = scene::Length(scene::Vec3{b.data[i], b.data[i + 1], b.data[i + 2]} - b.centre) + scale * Reach(b.shape);
    b.radius = std::max(b.radius, far);
  }
}

}  // namespace

Batches::RootLook Batches::LookOf(const scene::SceneGraph& graph, scene::Handle h) {
  return {h.Index(), graph.Alive(h), graph.Shown(h), graph.MaterialOf(h)};
}

// A change to a child or a template asks for a rebuild, but a root that was merely moved or turned
// does not, because its own placement is in no list.
bool Batches::NeedsRebuild(const scene::SceneGraph& graph) {
  if (graph.ChangeCount() == seen_changes_) return false;
  if (graph.Capacity() != seen_capacity_) return true;
  for (std::int32_t i = 0; i < graph.Capacity(); ++i) {
    const scene::Handle h = graph.At(i);
    if (!graph.ChangedSince(h, seen_changes_)) continue;
    if (graph.Parent(h) != scene::kNone || graph.IsTemplate(h)) return true;
    const RootLook now = LookOf(graph, h);
    // Rebuild adds the looks in rising slot order, which this binary search depends on.
    const auto at = std::lower_bound(root_looks_.begin(), root_looks_.end(), i,
                                     [](const RootLook& r, std::int32_t slot) { return r.slot < slot; });
    // A slot without a look is compared with the default one, which is not alive, so a new living
    // root leads to a rebuild.
    const RootLook was = at != root_looks_.end() && at->slot == i ? *at : RootLook{};
    if (now.alive != was.alive || now.shown != was.shown || now.material != was.material) return true;
  }
  return false;
}

bool Batches::Update(const scene::SceneGraph& graph) {
  const bool rebuild = NeedsRebuild(graph);
  // Stored even when nothing is rebuilt, so that a turn of a root is not examined again at the
  // next call; NeedsRebuild must have compared with the old count first.
  seen_changes_ = graph.ChangeCount();
  if (!rebuild) return false;
  Rebuild(graph);
  return true;
}

void Batches::Rebuild(const scene::SceneGraph& graph) {
  seen_capacity_ = graph.Capacity();
  root_looks_.clear();
  for (Batch& b : batches_) b.changed = false;
  written_.assign(batches_.size(), 0);
  for (std::int32_t i = 0; i < graph.Capacity(); ++i) {
    const scene::Handle h = graph.At(i);
    if (graph.Parent(h) != scene::kNone || graph.IsTemplate(h)) continue;
    root_looks_.push_back(LookOf(graph, h));
    if (graph.Alive(h)) Collect(graph, h, h, Placement{});
  }
  // Floats past the written count are left from the last rebuild and are cut off. This is also how
  // a batch that nothing was written to becomes empty.
  for (std::size_t i = 0; i < batches_.size(); ++i) {
    Batch& b = batches_[i];
    if (written_[i] < b.data.size()) {
      b.data.resize(written_[i]);
      b.changed = true;
    }
    if (b.changed) Bound(b);
  }
}

void Batches::Write(Batch& b, const Placement& at, std::initializer_list<float> extra) {
  const scene::Vec3 p = at.position, s = at.scale;
  const scene::Quat q = at.rotation;
  // The batch's index comes from its address, so `b` must be an element of `batches_` and not a
  // copy.
  std::size_t& next = written_[static_cast<std::size_t>(&b - batches_.data())];
  auto put = [&b, &next](float v) {
    if (next == b.data.size()) {
      b.data.push_back(v);
      b.changed = true;
    } else if (b.data[next] != v) {
      b.data[next] = v;
      b.changed = true;
    }
    ++next;
  };
  for (const float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z}) put(v);
  for (const float v : extra) put(v);
}

void Batches::Collect(const scene::SceneGraph& graph, scene::Handle root, scene::Handle h, const Placement& at) {
  // Returning here skips the children too, so a hidden object hides all that hangs below it.
  if (!graph.Shown(h)) return;
  const scene::Shape shape = graph.ShapeOf(h);
  if (Drawn(shape)) Write(BatchFor(root, shape, graph.MaterialOf(h)), at, {});
  if (shape == scene::Shape::Label) {
    const std::string& text = graph.LabelText(h);
    const scene::Rgba colour = graph.LabelColour(h);
    // This reference is used up before the children are visited: a child may add a batch, and
    // growing the vector can move its elements.
    Batch& glyphs = BatchFor(root, shape, scene::kNoMaterial);
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] < '0' || text[i] > '9') continue;
      // Glyphs side by side, centred on the label.
      const float offset = static_cast<float>(i) - static_cast<float>(text.size() - 1) / 2;
      Write(glyphs, at, {colour.r, colour.g, colour.b, colour.a, static_cast<float>(text[i] - '0'), offset});
    }
  }
  // Children follow the scene graph's own rule: positions scaled by the parent's scale
  // factor by factor, then turned by the parent's rotation.
  for (scene::Handle c = graph.FirstChild(h); c != scene::kNone; c = graph.NextSibling(c)) {
    const scene::Vec3 p = graph.LocalPosition(c);
    const scene::Vec3 s = graph.LocalScale(c);
    Placement child;
    child.position = at.position + scene::Rotate(at.rotation, {p.x * at.scale.x, p.y * at.scale.y, p.z * at.scale.z});
    child.rotation = at.rotation * graph.LocalRotation(c);
    child.scale = {at.scale.x * s.x, at.scale.y * s.y, at.scale.z * s.z};
    Collect(graph, root, c, child);
  }
}

// Adds an empty batch when none matches, together with its entry in `written_`. The returned
// reference holds until the next batch is added.
Batch& Batches::BatchFor(scene::Handle root, scene::Shape shape, scene::MaterialId material) {
  for (Batch& b : batches_) {
    if (b.root == root && b.shape == shape && b.material == material) return b;
  }
  written_.push_back(0);
  Batch& b = batches_.emplace_back();
  b.root = root;
  b.shape = shape;
  b.material = material;
  return b;
}
